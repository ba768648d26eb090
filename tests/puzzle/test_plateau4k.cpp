// SPDX-License-Identifier: GPL-2.0-or-later
// The board at a scale of 4 on a 3840 x 2160 screen, and at the same scale
// on a board of full-HD pixels: each piece shows its home region of the
// board, as the whole map stretched once to the board would, whether it
// scales its region of the map itself as it is drawn (the 4K board) or
// shows its share of one stretched copy (the smaller board).
#include "controls/PictureBox.h"
#include "puzzle/Plateau.h"
#include "runtime/Files.h"
#include "runtime/Random.h"
#include "support/TestMain.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

using namespace Module2;

class TestPlateau4K : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 4.0);
        rt::seedRandom(7);
    }

    void piecesShowTheirHomeRegion_data()
    {
        QTest::addColumn<QSize>("client");  // the board's size, in the window's pixels
        QTest::addColumn<bool>("once");     // stretched once to the board
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("tolerance");  // levels of a colour, at any pixel
        QTest::newRow("4K board, 4x5") << QSize(960, 520) << false << 4 << 5 << 8;
        QTest::newRow("4K board, 9x9") << QSize(960, 520) << false << 9 << 9 << 8;
        QTest::newRow("full-HD board, 4x5") << QSize(480, 260) << true << 4 << 5 << 0;
    }
    void piecesShowTheirHomeRegion()
    {
        QFETCH(QSize, client);
        QFETCH(bool, once);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, tolerance);
        QWidget window;
        window.resize(client);
        QAction shuffle;
        Plateau plateau;
        creerPlateau(plateau, &window);
        plateau.mnuShuffle = &shuffle;
        // The map at twice its design size, as the screen's scale loads it.
        plateau.Image1 = rt::loadPicture(QStringLiteral(ORBALIS_DATA_DIR "/physique/Europe physique.gif"))
                             .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(plateau.Image1.devicePixelRatio(), 2.0);
        GridCols = rt::Integer(cols);
        GridRows = rt::Integer(rows);
        CutPicture(plateau);
        QCOMPARE(etirerUneFois(plateau.Picture2), once);
        // Scaling as they are drawn, the pieces hold the map itself; the
        // stretched copy is theirs alone.
        QCOMPARE(plateau.Image1.isDetached(), once);

        const int pw = PictureBox::pixelsFor(PieceWidth) * 4, ph = PictureBox::pixelsFor(PieceHeight) * 4;
        const QImage board =
            plateau.Image1.scaled(pw * cols, ph * rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int k = 0; k < cols * rows; ++k) {
            const QImage shown = plateau.Picture1[std::size_t(k)]->shownImage().convertToFormat(QImage::Format_RGB32);
            const QImage home = board.copy(k / rows * pw, k % rows * ph, pw, ph);
            QCOMPARE(shown.size(), home.size());
            double sum = 0;
            for (int y = 0; y < ph; ++y)
                for (int x = 0; x < pw; ++x) {
                    const QRgb a = shown.pixel(x, y), b = home.pixel(x, y);
                    const int d = std::max(
                        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                    if (d > tolerance)
                        QFAIL(
                            qPrintable(QStringLiteral("piece %1 at %2,%3: %4 levels off").arg(k).arg(x).arg(y).arg(d)));
                    sum += d;
                }
            // Hardly more than rounding on average.
            QVERIFY2(sum / (pw * ph) < 1, qPrintable(QStringLiteral("piece %1: %2").arg(k).arg(sum / (pw * ph))));
        }
    }
};

ORBALIS_TEST_MAIN(TestPlateau4K)
#include "test_plateau4k.moc"
