// SPDX-License-Identifier: GPL-2.0-or-later
// The real program on larger virtual X screens, without any setting: every
// window at the scale chosen from the screen (1.5 on 1280 x 1024, 4 on
// 3840 x 2160), the hot spots hit where their pictures are, the pictures
// drawn from their twins of twice the resolution (not the design picture
// enlarged in blocks), and the texts whole. The menu, the physical map with a
// state lit and opened, the quiz with a question, and the puzzle.
#include "controls/FXShape.h"
#include "controls/ImageList.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "quiz/frmQuiz.h"
#include "runtime/Files.h"
#include "shell/Module1.h"
#include "support/Capitals.h"
#include "support/MenuTiles.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"
#include "support/Wait.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);
const int kWait = 20000;  // for a window to come or go, in ms

// A picture of the data folder as a file holds it.
QImage file(const QString& rel)
{
    QImage i(kData + rel);
    return i.convertToFormat(QImage::Format_RGB32);
}

// How far a shot of a window (or a part of it, at of the design) lies from
// the design picture enlarged in blocks, and from its twin fitted smoothly.
struct Likeness {
    double blocks, twin;
};
Likeness likeness(const QImage& shot, const QString& rel, double scale, QRect part = {})
{
    const QImage one = file(rel);
    const QImage two = file(QString(rel).replace(QStringLiteral(".gif"), QStringLiteral("@2x.gif")));
    if (part.isNull())
        part = one.rect();
    const QSize size = (QSizeF(one.size()) * scale).toSize();
    const QRect at(QPoint(qRound(part.x() * scale), qRound(part.y() * scale)), shot.size());
    const QImage blocks = one.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation).copy(at);
    const QImage twin = two.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(at);
    return {e2e::meanDifference(shot, blocks, 1), e2e::meanDifference(shot, twin, 1)};
}

// Whether the pixels differ by more than a faint shade.
bool ink(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
}
}

class TestScaledE2E : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (const QString missing = e2e::missingTool({"Xvfb", "xdotool", "import"}); !missing.isEmpty())
            QSKIP(qPrintable(missing + QStringLiteral(" is not installed")));
        QVERIFY2(QFile::exists(e2e::programPath()), qPrintable(e2e::programPath()));
    }

    void menuMapQuizPuzzleAtScale_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 1.5;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 4.0;
    }
    void menuMapQuizPuzzleAtScale()
    {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        e2e::VirtualScreen x(screen);
        QVERIFY2(x.start(), "no virtual X screen could be started");
        const auto s = [scale](QPointF design) {
            return QPoint(qRound(design.x() * scale), qRound(design.y() * scale));
        };
        const QSize window = (QSizeF(640, 480) * scale).toSize();
        // A rectangle of a window's design, on the screen.
        const auto on = [&](const QRect& win, const QRect& design) {
            return QRect(win.topLeft() + s(design.topLeft()), (QSizeF(design.size()) * scale).toSize());
        };

        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        QProcessEnvironment env = x.environment();
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        app.setProcessEnvironment(env);
        QVERIFY(x.launch(app));

        // ---- The menu: at the scale, centred, from its twin.
        const QString menu = x.waitFor(QStringLiteral("^Orbalis$"), kWait);
        QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
        // Read again for a while before it is compared: once, under load, a
        // single reading gave the design's size; a program that chose the
        // wrong scale still fails here.
        QRect m = x.geometryOf(menu);
        testsupport::waitUntil([&] { return (m = x.geometryOf(menu)).size() == window; }, 5000);
        QCOMPARE(m.size(), window);
        QVERIFY(std::abs(m.center().x() - screen.width() / 2) <= 2);
        // The title band, above the hot spots (which light at random).
        const QRect title(180, 0, 280, 46);
        Likeness menuLike{};
        QVERIFY(QTest::qWaitFor(
            [&] {
                menuLike = likeness(x.grab(on(m, title)), QStringLiteral("/Sommaire/sommaire.gif"), scale, title);
                return menuLike.twin < 8;
            },
            kWait));
        QVERIFY2(
            menuLike.twin * 2 < menuLike.blocks,
            qPrintable(
                QStringLiteral("menu: %1 from the twin, %2 from the blocks").arg(menuLike.twin).arg(menuLike.blocks)));

        // ---- The physical map, by its tile's middle at the scale.
        const e2e::MenuTiles tiles;
        const auto tile = [&](int h) {
            return m.topLeft() + s(QPointF(tiles.layer()) + tiles.map().spot(h).bounds.center());
        };
        x.pointer(tile(11) - QPoint(6, 0));
        x.clickAt(tile(11));
        const QString physique = x.waitFor(QStringLiteral("^Carte physique de l'Europe$"), kWait);
        QVERIFY2(!physique.isEmpty(), "the physical map did not open");
        const QRect p = x.geometryOf(physique);
        QCOMPARE(p.size(), window);
        // The sea and coasts of the north-west, clear of the buttons and texts.
        const QRect sea(40, 60, 200, 150);
        Likeness mapLike{};
        QVERIFY(QTest::qWaitFor(
            [&] {
                mapLike = likeness(x.grab(on(p, sea)), QStringLiteral("/physique/Europe physique.gif"), scale, sea);
                return mapLike.twin < 10;
            },
            kWait));
        QVERIFY2(
            mapLike.twin * 1.5 < mapLike.blocks,
            qPrintable(
                QStringLiteral("map: %1 from the twin, %2 from the blocks").arg(mapLike.twin).arg(mapLike.blocks)));

        // France lights under the pointer at its design place times the scale.
        const QList<QPointF> caps = e2e::capitals(QStringLiteral("physique"));
        QVERIFY(!caps.isEmpty());
        const QPoint paris = p.topLeft() + s(caps[0] + QPointF(-1, 0));
        const QRect around = on(p, QRect((caps[0] + QPointF(-21, 8)).toPoint(), QSize(24, 24)));
        const QImage unlit = x.grab(around);
        x.pointer(paris - QPoint(4, 4));
        x.pointer(paris);
        QVERIFY2(QTest::qWaitFor([&] { return e2e::meanDifference(x.grab(around), unlit, 1) > 10; }, kWait),
                 "France did not light under the pointer");
        x.clickAt(paris);
        const QString carte = x.waitFor(QStringLiteral("^Carte$"), kWait);
        QVERIFY2(!carte.isEmpty(), "France's map did not open");
        const QRect c = x.geometryOf(carte);
        QCOMPARE(c.size(), window);
        // A click closes France's map; ">>" (at 590,438 of the map of Europe) the map.
        x.clickAt(c.center());
        QVERIFY(QTest::qWaitFor([&] { return x.visible(QStringLiteral("^Carte$")).isEmpty(); }, kWait));
        x.clickAt(p.topLeft() + s(QPointF(590 + 16, 438 + 15)));
        QVERIFY(QTest::qWaitFor([&] { return x.visible(QStringLiteral("^Carte physique de l'Europe$")).isEmpty(); },
                                kWait));
        QVERIFY(!x.waitFor(QStringLiteral("^Orbalis$"), kWait).isEmpty());

        // ---- The quiz: a state's question, whole inside its box.
        Module1::Chemin = kData;
        frmQuiz model;  // the same window here, for the places of its controls
        const QRect box = model.lblquestion->geometry();
        x.pointer(tile(10) - QPoint(6, 0));
        // The menu's pixels where the question's box comes (the windows share
        // their place): until the quiz has painted, the screen still shows them.
        const QImage menuThere = x.grab(on(m, box));
        x.clickAt(tile(10));
        const QString quiz = x.waitFor(QStringLiteral("^Le Quiz de l'Union$"), kWait);
        QVERIFY2(!quiz.isEmpty(), "the quiz did not open");
        const QRect q = x.geometryOf(quiz);
        QCOMPARE(q.size(), window);
        const QRect shownBox = on(q, box);
        QImage empty;
        QVERIFY2(testsupport::waitUntil(
                     [&] {
                         empty = x.waitStill(shownBox, 3000);
                         return !empty.isNull() && e2e::meanDifference(empty, menuThere, 1) > 2;
                     },
                     kWait),
                 "the quiz's empty box was not painted");
        const int france = 7;  // Buttons(7): Allemagne, Autriche, ..., Finlande, France
        x.clickAt(q.topLeft() + s(model.Bouton->mapTo(&model, model.Bouton->buttonRect(france).center())));
        QImage asked;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         asked = x.grab(shownBox);
                         return e2e::meanDifference(asked, empty, 1) > 2;
                     },
                     kWait),
                 "no question appeared");
        // Ink inside, none along the box's last rows and columns: nothing cut.
        const int edge = qRound(3 * scale);
        int inkInside = 0, inkAtEdge = 0;
        for (int yy = 0; yy < asked.height(); ++yy)
            for (int xx = 0; xx < asked.width(); ++xx) {
                if (!ink(asked.pixel(xx, yy), empty.pixel(xx, yy)))
                    continue;
                const bool atEdge = yy >= asked.height() - edge || xx >= asked.width() - edge || xx < edge || yy < edge;
                (atEdge ? inkAtEdge : inkInside)++;
            }
        QVERIFY2(inkInside > 100, qPrintable(QStringLiteral("only %1 pixels of text").arg(inkInside)));
        QVERIFY2(inkAtEdge == 0, qPrintable(QStringLiteral("%1 pixels of text on the box's edge").arg(inkAtEdge)));
        x.clickAt(q.topLeft() + s(model.FXShape2->geometry().center()));
        QVERIFY(!x.waitFor(QStringLiteral("^Orbalis$"), kWait).isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return x.visible(QStringLiteral("^Le Quiz de l'Union$")).isEmpty(); }, kWait));

        // ---- The puzzle: over the whole screen.
        x.pointer(tile(2) - QPoint(8, 0));
        x.clickAt(tile(2));
        const QString puzzle = x.waitFor(QStringLiteral("^Puzzle$"), kWait);
        QVERIFY2(!puzzle.isEmpty(), "the puzzle did not open");
        // (At 1.5 the screen is 682.67 window pixels high: the window takes 683.)
        const QRect board = x.geometryOf(puzzle);
        QVERIFY2(board.contains(QRect(QPoint(0, 0), screen)) && board.width() <= screen.width() + 1 &&
                     board.height() <= screen.height() + 1,
                 qPrintable(QStringLiteral("the puzzle covers %1x%2").arg(board.width()).arg(board.height())));
        QVERIFY(app.state() == QProcess::Running);
    }
};

ORBALIS_TEST_MAIN(TestScaledE2E)
#include "test_scaled_e2e.moc"
