// SPDX-License-Identifier: GPL-2.0-or-later
// The puzzle on a 3840 x 2160 screen (run on a virtual screen of that size):
// homes past 32767 twips are kept in their 14-character tags, pieces snap to
// them within 299 twips and not at 300, and the puzzle can be finished, the
// whole map then shown over the board.
#include "puzzle/PuzzleDrive.h"
#include "puzzle/frmPuzzle1.h"
#include "runtime/Audio.h"
#include "runtime/MsgBox.h"
#include "runtime/Random.h"
#include "shell/Module1.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <vector>

using namespace Module1;
using namespace Module2;

class TestPuzzle4K : public QObject {
    Q_OBJECT
    std::vector<int> sounds;
    std::vector<QString> boxes;
    QImage boardAtMessage;

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 3840, 2160));
        Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        for (int n = 1; n <= 6; ++n)
            Sons(n) = LireFichier(Chemin + QStringLiteral("\\Media\\son%1.wav").arg(n));
        setSonObserver([this](int n) { sounds.push_back(n); });
        rt::setMsgBoxResponder([this](const rt::MsgBoxRequest& r) {
            boxes.push_back(r.prompt);
            if (rt::isLoaded<frmPuzzle1>())
                boardAtMessage = rt::frm<frmPuzzle1>().Plateau.Picture2->grab().toImage();
            return rt::vbYes;
        });
        rt::seedRandom(5);
    }

    // No sound may still be playing when the program's statics go.
    void cleanupTestCase() { rt::audio::haltAll(); }

    void homesPast16BitsSnapAndFinish_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("last");  // the piece in the bottom right corner
        QTest::addColumn<int>("pieceWidth");
        QTest::newRow("4x4") << 0 << 15 << 14400;
        QTest::newRow("9x9") << 6 << 80 << 6400;
    }
    void homesPast16BitsSnapAndFinish()
    {
        QFETCH(int, option);
        QFETCH(int, last);
        QFETCH(int, pieceWidth);
        frmPuzzle1& puzzle = rt::frm<frmPuzzle1>();
        puzzle.Show();
        QCOMPARE(puzzle.ScaleWidth(), 57600);
        puzzle.Op[std::size_t(option)]->trigger();
        QCOMPARE(PieceWidth, pieceWidth);
        const int rows = GridRows;
        PictureBox* corner = puzzle.Plateau.Picture1[std::size_t(last)];
        const rt::Long hx = 57600 - pieceWidth;
        const rt::Long hy = rt::Long(rows - 1) * PieceHeight;
        QVERIFY(hy > 16000);
        QCOMPARE(corner->Tag(), tagAccueil(hx, hy));
        QCOMPARE(corner->Tag().size(), 14);
        QCOMPARE(drive::homeLeft(corner), hx);

        struct Drop {
            int dx, dy;
            bool snaps;
        };
        for (const Drop d : {Drop{-300, 0, false}, Drop{0, 300, false}, Drop{299, -299, true}}) {
            drive::dragTo(corner, hx + 3000, hy - 3000);
            sounds.clear();
            drive::dragTo(corner, hx + d.dx, hy + d.dy);
            QCOMPARE(sounds == std::vector<int>{5}, d.snaps);
            QCOMPARE(corner->Left(), double(d.snaps ? hx : hx + d.dx));
            QCOMPARE(corner->Top(), double(d.snaps ? hy : hy + d.dy));
        }

        boxes.clear();
        for (int k = 0; k < GridCols * GridRows; ++k) {
            PictureBox* p = puzzle.Plateau.Picture1[std::size_t(k)];
            if (!drive::atHome(p))
                drive::dragTo(p, drive::homeLeft(p) - 200, drive::homeTop(p) + 250);
        }
        QCOMPARE(boxes, std::vector<QString>{QStringLiteral("Félicitation! Le puzzle est terminé")});
        QVERIFY(!puzzle.mnuShuffle->isEnabled());
        // The map over the whole board, brought back to its own size: the
        // map, give or take the smoothing. The board shows the map itself,
        // with no copy of the board's size.
        const QImage& map = puzzle.Plateau.Image1;
        QVERIFY(!map.isDetached());
        QCOMPARE(boardAtMessage.size(), puzzle.Client->size());
        const QImage back = boardAtMessage.convertToFormat(QImage::Format_RGB32)
                                .scaled(map.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = e2e::meanDifference(back, map, 1);
        QVERIFY2(difference < 6, qPrintable(QString::number(difference)));
        puzzle.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

ORBALIS_TEST_MAIN(TestPuzzle4K)
#include "test_puzzle4k.moc"
