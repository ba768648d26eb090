// SPDX-License-Identifier: GPL-2.0-or-later
// The real program on a virtual X screen: from the menu's puzzle picture to the
// puzzle over the whole screen, one piece found on the screen by its own
// picture and dragged near its home, where it snaps into place exactly, then
// Alt+R ("&Retour") back to the menu.
#include "controls/PictureBox.h"
#include "puzzle/Plateau.h"
#include "runtime/Files.h"
#include "runtime/Random.h"
#include "support/MenuTiles.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <memory>
#include <optional>

namespace {
bool same(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
           std::abs(qBlue(a) - qBlue(b)) <= 2;
}

// A 16 x 16 square of the piece's picture with as much detail as possible,
// away from its edges (where the screen draws the piece's outline).
QPoint detailedPatch(const QImage& piece)
{
    QPoint best(piece.width() / 2, piece.height() / 2);
    int bestScore = -1;
    for (int y = 4; y + 16 < piece.height() - 4; y += 4)
        for (int x = 4; x + 16 < piece.width() - 4; x += 4) {
            int score = 0;
            for (int j = 1; j < 16; ++j)
                for (int i = 1; i < 16; ++i)
                    score += piece.pixel(x + i, y + j) != piece.pixel(x + i - 1, y + j) ? 1 : 0;
            if (score > bestScore) {
                bestScore = score;
                best = QPoint(x, y);
            }
        }
    return best;
}

bool patchAt(const QImage& shot, const QImage& piece, QPoint patch, QPoint at)
{
    if (at.x() < 0 || at.y() < 0 || at.x() + 16 > shot.width() || at.y() + 16 > shot.height())
        return false;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            if (!same(shot.pixel(at.x() + i, at.y() + j), piece.pixel(patch.x() + i, patch.y() + j)))
                return false;
    return true;
}

// Whether the 16 x 16 square at `at` shows the bare board, no piece on it.
bool bare(const QImage& shot, QPoint at, QRgb board)
{
    if (at.x() < 0 || at.y() < 0 || at.x() + 16 > shot.width() || at.y() + 16 > shot.height())
        return false;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i)
            if (!same(shot.pixel(at.x() + i, at.y() + j), board))
                return false;
    return true;
}

// Every place of the screen where the patch shows.
QList<QPoint> find(const QImage& shot, const QImage& piece, QPoint patch)
{
    QList<QPoint> found;
    const QRgb first = piece.pixel(patch);
    for (int y = 0; y + 16 <= shot.height(); ++y)
        for (int x = 0; x + 16 <= shot.width(); ++x)
            if (same(shot.pixel(x, y), first) && patchAt(shot, piece, patch, QPoint(x, y)))
                found << QPoint(x, y);
    return found;
}
}

class TestPuzzleE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;

    // The screen once nothing moves on it any more.
    QImage stillScreen() { return x.waitStill(QRect(0, 0, 1024, 768)); }

private Q_SLOTS:
    void initTestCase() { ORBALIS_E2E_START(x, "Xvfb", "xdotool", "import"); }

    void cleanupTestCase() { x.stop(); }

    void dragOnePieceHomeAndGoBack()
    {
        const QString data = QStringLiteral(ORBALIS_DATA_DIR);
        const e2e::MenuTiles tiles;

        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        const QString menu = x.launchToMenu(app);
        QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
        const QRect window = x.geometryOf(menu);

        // The puzzle's picture on the menu.
        const QPoint spot = window.topLeft() + tiles.centre(2);
        x.pointer(spot - QPoint(8, 0));
        x.pointer(spot);
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        const QString puzzle = x.waitFor(QStringLiteral("^Puzzle$"), e2e::kWait);
        QVERIFY2(!puzzle.isEmpty(), "the puzzle window did not appear");
        QCOMPARE(x.geometryOf(puzzle), QRect(0, 0, 1024, 768));

        // Shuffled and still, the menu hidden: the board starts below the menu bar.
        QImage shuffled = stillScreen();
        QVERIFY2(!shuffled.isNull(), "the pieces kept moving");
        QVERIFY2(x.visible(QStringLiteral("^Orbalis$")).isEmpty(), "the menu is still shown");
        // Measured down several columns right of the menus: a shuffled piece as
        // pale as the bar may lie just under it in one of them.
        int top = 100;
        for (int column = 520; column <= 1020; column += 20) {
            const QRgb bar = shuffled.pixel(column, 1);
            int y = 0;
            while (y < 100 && std::abs(qGray(shuffled.pixel(column, y)) - qGray(bar)) < 40)
                ++y;
            top = std::min(top, y);
        }
        QVERIFY2(top > 8 && top < 100, qPrintable(QString::number(top)));

        // The same cut here, to know each piece by its picture.
        QWidget client;
        client.resize(1024, 768 - top);
        Module2::Plateau plateau;
        Module2::creerPlateau(plateau, &client);
        plateau.Image1 = rt::loadPicture(data + QStringLiteral("\\Physique\\Europe physique.gif"))
                             .convertToFormat(QImage::Format_RGB32);
        Module2::GridCols = 4;
        Module2::GridRows = 5;
        Module2::CutPicture(plateau);

        // A piece away from home whose patch shows once on the screen, and
        // whose home is bare: a snapped piece goes behind the loose ones, so
        // it is seen there only where none lies. Where the shuffle left no
        // such piece (every home covered, a few layouts in a hundred), the
        // pieces are shuffled again with "&Mélanger", as a child would.
        const QRgb board = QColor(0x1E, 0x3A, 0x6E).rgb();  // the board's own colour
        std::optional<int> chosen;
        QPoint patch, shownAt, home;
        for (int shuffle = 0; shuffle < 5 && !chosen; ++shuffle) {
            if (shuffle > 0) {
                const QImage before = shuffled;
                x.key(puzzle, QStringLiteral("alt+m"));
                QVERIFY2(testsupport::waitUntil([&] { return x.grab(QRect(0, 0, 1024, 768)) != before; }),
                         "\"Mélanger\" moved nothing");
                shuffled = stillScreen();
                QVERIFY2(!shuffled.isNull(), "the pieces kept moving");
            }
            for (int k = 0; k < 20 && !chosen; ++k) {
                const PictureBox* p = plateau.Picture1[std::size_t(k)];
                const QImage img = p->shownImage();
                const QPoint at = detailedPatch(img);
                const QList<QPoint> found = find(shuffled, img, at);
                const QPoint homePx(int(std::floor(Module2::accueilGauche(p->Tag()) / 15.0)),
                                    top + int(std::floor(Module2::accueilHaut(p->Tag()) / 15.0)));
                if (found.size() == 1 && (found.first() - at - homePx).manhattanLength() > 60 &&
                    bare(shuffled, homePx + at, board)) {
                    chosen = k;
                    patch = at;
                    shownAt = found.first();
                    home = homePx;
                }
            }
        }
        QVERIFY2(chosen.has_value(), "no piece could be told apart on the screen");

        // Taken by its patch, dropped 6 and 5 pixels off its home: it snaps.
        const QPoint grip = shownAt + QPoint(8, 8);
        const QPoint drop = grip + (home + patch - shownAt) + QPoint(6, -5);
        x.pointer(grip);
        x.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int i = 1; i <= 8; ++i)
            x.pointer(grip + (drop - grip) * i / 8);
        x.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        const QImage placed = stillScreen();
        const QImage piece = plateau.Picture1[std::size_t(*chosen)]->shownImage();
        QVERIFY2(
            patchAt(placed, piece, patch, home + patch),
            qPrintable(QStringLiteral("piece %1 is not at its home %2,%3").arg(*chosen).arg(home.x()).arg(home.y())));

        // "&Retour" by its access key: the menu comes back, the puzzle is gone.
        x.key(puzzle, QStringLiteral("alt+r"));
        QVERIFY2(!x.waitFor(QStringLiteral("^Orbalis$"), e2e::kWait).isEmpty(), "the menu did not come back");
        QVERIFY2(x.waitGone(QStringLiteral("^Puzzle$"), e2e::kWait), "the puzzle window is still shown");
        QVERIFY(app.state() == QProcess::Running);
    }
};

ORBALIS_TEST_MAIN(TestPuzzleE2E)
#include "test_puzzle_e2e.moc"
