// SPDX-License-Identifier: GPL-2.0-or-later
// The board engine on a board of its own: piece sizes rounded half to even,
// the home tags, the pieces painted from their share of the picture, which
// pieces a cut shows, and the shuffle's draws replayed from a fixed seed.
#include "controls/PictureBox.h"
#include "puzzle/Plateau.h"
#include "runtime/Random.h"
#include "support/TestMain.h"

#include <QAction>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <memory>
#include <vector>

using namespace Module2;

namespace {
// A picture of cols x rows cells, each of its own colour.
QImage damier(int cols, int rows, int cellW, int cellH)
{
    QImage img(cols * cellW, rows * cellH, QImage::Format_Indexed8);
    img.setColorCount(cols * rows);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            img.setColor(c * rows + r, qRgb(40 + c * 25, 40 + r * 25, (c * 7 + r * 13) % 200 + 40));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, uint((x / cellW) * rows + y / cellH));
    return img;
}

struct Board {
    std::unique_ptr<QWidget> client;
    Plateau plateau;
    std::unique_ptr<QAction> shuffle;

    Board(int widthPx, int heightPx)
    {
        client = std::make_unique<QWidget>();
        client->resize(widthPx, heightPx);
        shuffle = std::make_unique<QAction>();
        creerPlateau(plateau, client.get());
        plateau.mnuShuffle = shuffle.get();
    }
    PictureBox* piece(int k) const { return plateau.Picture1[std::size_t(k)]; }
};

struct Position {
    double left, top;
    bool operator==(const Position& o) const { return left == o.left && top == o.top; }
};
std::vector<Position> positions(const Board& b)
{
    std::vector<Position> v;
    for (int k = 0; k < kPieces; ++k)
        v.push_back({b.piece(k)->Left(), b.piece(k)->Top()});
    return v;
}
}

class TestPlateau : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void designPlaces()
    {
        Board b(640, 480);
        for (int i = 0; i < kPieces; ++i) {
            const PictureBox* p = b.piece(i);
            QVERIFY(!p->Visible());
            QCOMPARE(p->Left(), 2040.0 * (i / 36));
            QCOMPARE(p->Top(), 120.0 * (i % 36));
            QCOMPARE(p->Width(), 1935);
            QCOMPARE(p->Height(), 1215);
            QCOMPARE(p->cursor().shape(), Qt::SizeAllCursor);
        }
        QCOMPARE(b.plateau.Picture2->Width(), 9600);
        QCOMPARE(b.plateau.Picture2->Height(), 7200);
    }

    void tags_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("tag");
        QTest::newRow("piece 6 of 4x5 on 9600x7200") << 2400 << 1440 << QStringLiteral("   2400   1440");
        QTest::newRow("home of piece 0") << 0 << 0 << QStringLiteral("      0      0");
        QTest::newRow("past 16 bits, 4K board") << 51200 << 28800 << QStringLiteral("  51200  28800");
        QTest::newRow("largest board") << 9999999 << 9999999 << QStringLiteral("99999999999999");
    }
    void tags()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QString, tag);
        QCOMPARE(tagAccueil(left, top), tag);
        QCOMPARE(accueilGauche(tag), left);
        QCOMPARE(accueilHaut(tag), top);
    }

    // Sizes, tags and visibility after a cut, on boards up to 4K.
    void cut_data()
    {
        QTest::addColumn<int>("widthPx");
        QTest::addColumn<int>("heightPx");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pieceWidth");
        QTest::addColumn<int>("pieceHeight");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("tag");
        QTest::newRow("4x5 on 9600x7200")
            << 640 << 480 << 4 << 5 << 2400 << 1440 << 6 << QStringLiteral("   2400   1440");
        // 9600 / 7 = 1371.43; 9570 / 4 = 2392.5 rounds to the even 2392.
        QTest::newRow("7 columns on 9600")
            << 640 << 480 << 7 << 7 << 1371 << 1029 << 48 << QStringLiteral("   8226   6174");
        QTest::newRow("a half to even") << 638 << 480 << 4 << 4 << 2392 << 1800 << 15
                                        << QStringLiteral("   7176   5400");
        QTest::newRow("9x9 on 4K") << 3840 << 2160 << 9 << 9 << 6400 << 3600 << 80 << QStringLiteral("  51200  28800");
        QTest::newRow("4x4 on 4K") << 3840 << 2160 << 4 << 4 << 14400 << 8100 << 15 << QStringLiteral("  43200  24300");
    }
    void cut()
    {
        QFETCH(int, widthPx);
        QFETCH(int, heightPx);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, pieceWidth);
        QFETCH(int, pieceHeight);
        QFETCH(int, k);
        QFETCH(QString, tag);
        Board b(widthPx, heightPx);
        b.plateau.Image1 = damier(cols, rows, 8, 6);
        b.shuffle->setEnabled(false);
        GridCols = rt::Integer(cols);
        GridRows = rt::Integer(rows);
        rt::seedRandom(3);
        CutPicture(b.plateau);
        QCOMPARE(PieceWidth, pieceWidth);
        QCOMPARE(PieceHeight, pieceHeight);
        QCOMPARE(b.piece(k)->Tag(), tag);
        QVERIFY(b.shuffle->isEnabled());
        QVERIFY(b.plateau.Picture2->Visible());
        for (int i = 0; i < kPieces; ++i) {
            QCOMPARE(b.piece(i)->Visible(), i < cols * rows);
            if (i < cols * rows) {
                QCOMPARE(b.piece(i)->Width(), pieceWidth);
                QCOMPARE(b.piece(i)->Height(), pieceHeight);
                const int c = i / rows, r = i % rows;
                QCOMPARE(b.piece(i)->Tag(), tagAccueil(c * pieceWidth, r * pieceHeight));
            }
        }
        // The hourglass is gone.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Each piece shows its own cell of the picture, stretched over the whole
    // piece: near its corners and in its centre it has the cell's colour,
    // whatever the picture's proportions.
    void piecesShowTheirShare()
    {
        Board b(640, 480);
        const QImage source = damier(5, 4, 30, 10);  // 150 x 40, stretched to the board
        b.plateau.Image1 = source;
        GridCols = 5;
        GridRows = 4;
        CutPicture(b.plateau);
        for (int k = 0; k < 20; ++k) {
            const QImage shown = b.piece(k)->shownImage();
            QCOMPARE(shown.size(), QSize(128, 120));
            const QRgb expected = source.color(k);
            for (const QPoint at : {QPoint(8, 8), QPoint(119, 8), QPoint(64, 60), QPoint(8, 111), QPoint(119, 111)}) {
                const QRgb got = shown.pixel(at);
                QVERIFY2(std::abs(qRed(got) - qRed(expected)) <= 3 && std::abs(qGreen(got) - qGreen(expected)) <= 3 &&
                             std::abs(qBlue(got) - qBlue(expected)) <= 3,
                         qPrintable(QStringLiteral("piece %1 at %2,%3").arg(k).arg(at.x()).arg(at.y())));
            }
        }
    }

    // From 9x9 to 4x4: the pieces past the 16th are hidden and stay out.
    void smallerGridHidesTheRest()
    {
        Board b(640, 480);
        b.plateau.Image1 = damier(9, 9, 4, 4);
        GridCols = 9;
        GridRows = 9;
        CutPicture(b.plateau);
        GridCols = 4;
        GridRows = 4;
        HidePieces(b.plateau);
        for (int i = 0; i < kPieces; ++i)
            QVERIFY(!b.piece(i)->Visible());
        CutPicture(b.plateau);
        const std::vector<Position> before = positions(b);
        ShufflePieces(b.plateau);
        const std::vector<Position> after = positions(b);
        for (int i = 0; i < kPieces; ++i) {
            QCOMPARE(b.piece(i)->Visible(), i < 16);
            if (i >= 16)
                QVERIFY(before[std::size_t(i)] == after[std::size_t(i)]);
        }
    }

    // The shuffle replayed from the same seed: 150 draws with replacement,
    // the piece first, then its left, then its top, each centre at a random
    // point of the client area; undrawn pieces keep the place they had, be
    // it their design place (the first cut) or their home (after a
    // finished puzzle).
    void shuffleReplayed_data()
    {
        QTest::addColumn<bool>("startAtHome");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::newRow("first cut, 4x5") << false << 4 << 5;
        QTest::newRow("after a finished puzzle, 4x5") << true << 4 << 5;
        QTest::newRow("first cut, 9x9") << false << 9 << 9;
    }
    void shuffleReplayed()
    {
        QFETCH(bool, startAtHome);
        QFETCH(int, cols);
        QFETCH(int, rows);
        Board b(800, 582);
        b.plateau.Image1 = damier(cols, rows, 4, 4);
        GridCols = rt::Integer(cols);
        GridRows = rt::Integer(rows);
        if (startAtHome) {
            CutPicture(b.plateau);
            for (int k = 0; k < cols * rows; ++k)
                b.piece(k)->setLeft(accueilGauche(b.piece(k)->Tag())),
                    b.piece(k)->setTop(accueilHaut(b.piece(k)->Tag()));
        }
        std::vector<Position> expected = positions(b);
        rt::seedRandom(20240611);
        CutPicture(b.plateau);

        rt::seedRandom(20240611);
        const double w = 800 * 15, h = 582 * 15;
        std::vector<bool> drawn(kPieces, false);
        for (int n = 0; n < 150; ++n) {
            const int k = int(std::floor(rt::Rnd() * float(rows) * float(cols)));
            drawn[std::size_t(k)] = true;
            const float u1 = rt::Rnd();
            expected[std::size_t(k)].left = std::floor(double(u1 * float(w)) - PieceWidth / 2.0);
            const float u2 = rt::Rnd();
            expected[std::size_t(k)].top = std::floor(double(u2 * float(h)) - PieceHeight / 2.0);
        }
        const std::vector<Position> got = positions(b);
        int undrawn = 0;
        for (int k = 0; k < kPieces; ++k) {
            QVERIFY2(got[std::size_t(k)] == expected[std::size_t(k)], qPrintable(QString::number(k)));
            if (k < cols * rows && !drawn[std::size_t(k)]) {
                ++undrawn;
                if (startAtHome)
                    QVERIFY(atHome(b.piece(k)));
                else
                    QCOMPARE(got[std::size_t(k)].left, 2040.0 * (k / 36));
            }
        }
        if (cols * rows == 81)
            QVERIFY2(undrawn > 0, "with 81 pieces some stay where they were");
    }

    // Events run before each move, and one piece moves between two of them:
    // the child sees the pieces jump one by one.
    void shuffleLetsEventsRunBetweenMoves()
    {
        Board b(640, 480);
        b.plateau.Image1 = damier(4, 5, 4, 4);
        GridCols = 4;
        GridRows = 5;
        CutPicture(b.plateau);
        std::vector<std::vector<Position>> seen;
        QTimer tick;
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, this, [&] { seen.push_back(positions(b)); });
        tick.start();
        ShufflePieces(b.plateau);
        tick.stop();
        QVERIFY2(seen.size() >= 100, qPrintable(QString::number(seen.size())));
        for (std::size_t i = 1; i < seen.size(); ++i) {
            int moved = 0;
            for (int k = 0; k < kPieces; ++k)
                moved += seen[i][std::size_t(k)] == seen[i - 1][std::size_t(k)] ? 0 : 1;
            QVERIFY(moved <= 1);
        }
    }

private:
    static bool atHome(const PictureBox* p)
    {
        return p->Left() == accueilGauche(p->Tag()) && p->Top() == accueilHaut(p->Tag());
    }
};

ORBALIS_TEST_MAIN(TestPlateau)
#include "test_plateau.moc"
