// SPDX-License-Identifier: GPL-2.0-or-later
// The puzzle window with the program's data folder, its pieces driven by real
// mouse events: snapping within 299 twips and not at 300, a release without a
// move, the right button, the finished puzzle, the grid question, the check
// marks of the two map menus, the greyed shuffle, the preview, the way back.
#include "controls/PictureBox.h"
#include "puzzle/PuzzleDrive.h"
#include "puzzle/frmPuzzle1.h"
#include "puzzle/frmPuzzle2.h"
#include "runtime/Audio.h"
#include "runtime/Files.h"
#include "runtime/MsgBox.h"
#include "runtime/Random.h"
#include "shell/Module1.h"
#include "shell/Module2.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <vector>

using namespace Module1;
using namespace Module2;

namespace {
struct Position {
    double left, top;
    bool operator==(const Position& o) const { return left == o.left && top == o.top; }
};

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}
}

class TestPuzzle : public QObject {
    Q_OBJECT
    frmPuzzle1* puzzle = nullptr;
    std::vector<int> sounds;
    std::vector<rt::MsgBoxRequest> boxes;
    int answer = rt::vbYes;

    PictureBox* piece(int k) const { return puzzle->Plateau.Picture1[std::size_t(k)]; }
    int count5() const { return int(std::count(sounds.begin(), sounds.end(), 5)); }
    std::vector<Position> positions() const
    {
        std::vector<Position> v;
        for (int k = 0; k < kPieces; ++k)
            v.push_back({piece(k)->Left(), piece(k)->Top()});
        return v;
    }
    // Brings every piece but `except` home by dragging it there.
    void allHomeBut(int except)
    {
        for (int k = 0; k < GridCols * GridRows; ++k)
            if (k != except && !drive::atHome(piece(k)))
                drive::dragTo(piece(k), drive::homeLeft(piece(k)) + 40, drive::homeTop(piece(k)) - 40);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        for (int n = 1; n <= 6; ++n)
            Sons(n) = LireFichier(Chemin + QStringLiteral("\\Media\\son%1.wav").arg(n));
        setSonObserver([this](int n) { sounds.push_back(n); });
        rt::setMsgBoxResponder([this](const rt::MsgBoxRequest& r) {
            boxes.push_back(r);
            return answer;
        });
    }

    // No sound may still be playing when the program's statics go.
    void cleanupTestCase() { rt::audio::haltAll(); }

    void init()
    {
        sounds.clear();
        boxes.clear();
        answer = rt::vbYes;
        puzzle = &rt::frm<frmPuzzle1>();
        puzzle->Show();
        rt::seedRandom(11);
    }

    void cleanup()
    {
        if (rt::isLoaded<frmPuzzle1>())
            rt::frm<frmPuzzle1>().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        puzzle = nullptr;
    }

    void opensFullScreenWithEuropeIn4x5()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(puzzle->geometry(), screen);
        QCOMPARE(puzzle->Client->geometry(),
                 QRect(0, puzzle->Menus->height(), screen.width(), screen.height() - puzzle->Menus->height()));
        QCOMPARE(puzzle->Plateau.Picture2->Width(), puzzle->ScaleWidth());
        QCOMPARE(puzzle->Plateau.Picture2->Height(), puzzle->ScaleHeight());
        QCOMPARE(int(GridCols), 4);
        QCOMPARE(int(GridRows), 5);
        QCOMPARE(PieceWidth, rt::Long(std::nearbyint(puzzle->ScaleWidth() / 4.0)));
        QVERIFY(puzzle->PicturePath.endsWith(QStringLiteral("\\Physique\\Europe physique.gif")));
        QCOMPARE(puzzle->PictureName, QStringLiteral("Europe"));
        for (int k = 0; k < kPieces; ++k)
            QCOMPARE(piece(k)->Visible(), k < 20);
        QVERIFY(puzzle->mnuShuffle->isEnabled());

        // The menu bar, its access keys, the two map menus and the grids.
        QStringList top;
        for (QAction* a : puzzle->Menus->actions())
            top << a->text();
        QCOMPARE(top, (QStringList{QStringLiteral("&Charger une carte"), QStringLiteral("&Mélanger"),
                                   QStringLiteral("&Options"), QStringLiteral("&Vue"), QStringLiteral("&Retour")}));
        QStringList maps;
        for (QAction* a : puzzle->mnuLoadImage->actions())
            maps << a->text();
        QCOMPARE(maps, (QStringList{QStringLiteral("Europe physique"), QStringLiteral("Europe politique")}));
        const QStringList states{"Europe",   "Allemagne", "Autriche",    "Belgique", "Danemark", "Espagne",
                                 "Finlande", "France",    "Grèce",       "Irlande",  "Italie",   "Luxembourg",
                                 "Pays-Bas", "Portugal",  "Royaume-Uni", "Suède"};
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(puzzle->Europe_Physique[std::size_t(i)]->text(), states[i]);
            QCOMPARE(puzzle->Europe_Politique[std::size_t(i)]->text(), states[i]);
            QCOMPARE(puzzle->Europe_Physique[std::size_t(i)]->isChecked(), i == 0);
            QVERIFY(!puzzle->Europe_Politique[std::size_t(i)]->isChecked());
            // Every map of the menu is in the data folder.
            QVERIFY(
                rt::fileExists(Chemin + QStringLiteral("\\Physique\\") + states[i] + QStringLiteral(" physique.gif")));
            QVERIFY(rt::fileExists(Chemin + QStringLiteral("\\Politique\\") + states[i] +
                                   QStringLiteral(" politique.gif")));
        }
        const QStringList grids{"4x4", "4x5", "5x5", "6x6", "7x7", "8x8", "9x9"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(puzzle->Op[std::size_t(i)]->text(), grids[i]);
            QCOMPARE(puzzle->Op[std::size_t(i)]->isChecked(), i == 1);
        }
    }

    // Dropped dx, dy twips from home: strictly within 300 on both axes snaps
    // with sound 5; anything else stays where it was dropped, silently.
    void snapsWithin299Twips_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("snaps");
        QTest::newRow("299 left") << -299 << 0 << true;
        QTest::newRow("300 left") << -300 << 0 << false;
        QTest::newRow("299 right, 299 down") << 299 << 299 << true;
        QTest::newRow("300 right") << 300 << 10 << false;
        QTest::newRow("299 up") << 0 << -299 << true;
        QTest::newRow("299 left, 300 up") << -299 << -300 << false;
        QTest::newRow("exactly home") << 0 << 0 << true;
    }
    void snapsWithin299Twips()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, snaps);
        PictureBox* p = piece(6);
        const rt::Long hx = drive::homeLeft(p), hy = drive::homeTop(p);
        drive::dragTo(p, hx + 2000, hy + 2000);  // well away first
        sounds.clear();
        drive::dragTo(p, hx + dx, hy + dy);
        QCOMPARE(count5(), snaps ? 1 : 0);
        QCOMPARE(p->Left(), double(snaps ? hx : hx + dx));
        QCOMPARE(p->Top(), double(snaps ? hy : hy + dy));
    }

    // A release without a move runs the snap test and the completion check:
    // with every other piece home, it finishes the puzzle.
    void releaseWithoutMoveSnapsAndFinishes()
    {
        allHomeBut(13);
        QVERIFY(boxes.empty());
        PictureBox* p = piece(13);
        p->setLeft(drive::homeLeft(p) - 150);
        p->setTop(drive::homeTop(p) + 200);
        sounds.clear();
        drive::clickOn(p);
        QCOMPARE(count5(), 1);
        QVERIFY(drive::atHome(p));
        QCOMPARE(int(boxes.size()), 1);
    }

    // The last snap finishes: pieces hidden, shuffle greyed, the whole
    // picture on the board, then the message; the shuffle stays greyed until
    // the next cut.
    void lastSnapFinishesAfterThePictureIsPainted()
    {
        QImage boardAtMessage;
        bool piecesShownAtMessage = true;
        bool shuffleAtMessage = true;
        rt::setMsgBoxResponder([&](const rt::MsgBoxRequest& r) {
            boxes.push_back(r);
            boardAtMessage = puzzle->Plateau.Picture2->grab().toImage();
            piecesShownAtMessage = false;
            for (int k = 0; k < kPieces; ++k)
                piecesShownAtMessage = piecesShownAtMessage || piece(k)->isVisible();
            shuffleAtMessage = puzzle->mnuShuffle->isEnabled();
            return rt::vbOK;
        });
        allHomeBut(19);
        QVERIFY(boxes.empty());
        QVERIFY(puzzle->mnuShuffle->isEnabled());
        sounds.clear();
        drive::dragTo(piece(19), drive::homeLeft(piece(19)) + 120, drive::homeTop(piece(19)) + 120);
        rt::setMsgBoxResponder([this](const rt::MsgBoxRequest& r) {
            boxes.push_back(r);
            return answer;
        });
        QCOMPARE(count5(), 1);
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].prompt, QStringLiteral("Félicitation! Le puzzle est terminé"));
        QCOMPARE(boxes[0].title, QStringLiteral("C'est gagné!"));
        QCOMPARE(boxes[0].flags, int(rt::vbOKOnly | rt::vbInformation));
        QVERIFY(!piecesShownAtMessage);
        QVERIFY(!shuffleAtMessage);

        // The whole map, stretched over the client area.
        const QImage map = rt::loadPicture(puzzle->PicturePath).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(boardAtMessage.size(), puzzle->Client->size());
        // Brought back to the map's size, the board is the map, give or take the smoothing.
        const QImage back = boardAtMessage.convertToFormat(QImage::Format_RGB32)
                                .scaled(map.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = e2e::meanDifference(back, map, 1);
        QVERIFY2(difference < 6, qPrintable(QString::number(difference)));

        // Greyed: the shuffle moves nothing now; a new grid is a new cut.
        QVERIFY(!puzzle->mnuShuffle->isEnabled());
        puzzle->mnuShuffle->trigger();
        for (int k = 0; k < kPieces; ++k)
            QVERIFY(!piece(k)->isVisible());
        puzzle->Op[0]->trigger();
        QVERIFY(puzzle->mnuShuffle->isEnabled());
        for (int k = 0; k < kPieces; ++k)
            QCOMPARE(piece(k)->isVisible(), k < 16);
        QVERIFY(!puzzle->Plateau.Picture2->hasPaintedImage());
    }

    // The right button does not move a piece, but its press brings the piece
    // to the front and its release runs the snap test.
    void rightButtonRaisesAndSnapsWithoutMoving()
    {
        PictureBox* a = piece(2);
        PictureBox* b = piece(3);
        const rt::Long hx = drive::homeLeft(a), hy = drive::homeTop(a);
        a->setLeft(hx + 100);
        a->setTop(hy);
        b->setLeft(hx + 100 + 600);  // b lies over a's right part
        b->setTop(hy);
        b->ZOrder();
        const QPoint overlap = QPoint(b->x() + 5, b->y() + 5);
        QCOMPARE(puzzle->Plateau.Picture2->childAt(overlap), b);

        sounds.clear();
        drive::mouse(a, QEvent::MouseButtonPress, drive::prise(), Qt::RightButton, Qt::RightButton);
        QCOMPARE(puzzle->Plateau.Picture2->childAt(overlap), a);
        drive::mouse(a, QEvent::MouseButtonRelease, drive::prise(), Qt::RightButton, Qt::NoButton);
        QCOMPARE(count5(), 1);
        QVERIFY(drive::atHome(a));
        // Snapped, it goes behind the pieces still to place: b shows again.
        QCOMPARE(puzzle->Plateau.Picture2->childAt(overlap), b);

        // Away from home, the right button leaves it where it is, silently.
        a->setLeft(hx + 4000);
        sounds.clear();
        drive::dragBy(a, -4000, 0, Qt::RightButton);
        QCOMPARE(a->Left(), double(hx + 4000));
        QCOMPARE(count5(), 0);
    }

    void noToTheGridQuestionKeepsEverything()
    {
        const std::vector<Position> before = positions();
        answer = rt::vbNo;
        // The preview open and last active: the question still belongs to,
        // and is centred on, the puzzle window.
        puzzle->Vue->trigger();
        rt::frm<frmPuzzle2>().activateWindow();
        puzzle->Op[5]->trigger();
        QCOMPARE(int(boxes.size()), 1);
        QCOMPARE(boxes[0].owner, static_cast<QWidget*>(puzzle));
        QCOMPARE(boxes[0].prompt, QStringLiteral("Le changement d'option provoque\nle brassage des pièces du puzzle\n"
                                                 "Voulez-vous continuez ?"));
        QCOMPARE(boxes[0].title, QStringLiteral("Changement d'option"));
        QCOMPARE(boxes[0].flags, int(rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton1));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(puzzle->Op[std::size_t(i)]->isChecked(), i == 1);
        QCOMPARE(int(GridCols), 4);
        QCOMPARE(int(GridRows), 5);
        QVERIFY(positions() == before);

        // Yes: the new grid, its check mark alone, a new game.
        answer = rt::vbYes;
        puzzle->Op[5]->trigger();
        for (int i = 0; i < 7; ++i)
            QCOMPARE(puzzle->Op[std::size_t(i)]->isChecked(), i == 5);
        QCOMPARE(int(GridCols), 8);
        QCOMPARE(int(GridRows), 8);
        QCOMPARE(PieceHeight, rt::Long(std::nearbyint(puzzle->ScaleHeight() / 8.0)));
        for (int k = 0; k < kPieces; ++k)
            QCOMPARE(piece(k)->Visible(), k < 64);
        // Choosing the checked grid again still asks.
        puzzle->Op[5]->trigger();
        QCOMPARE(int(boxes.size()), 3);
        QVERIFY(puzzle->Op[5]->isChecked());
    }

    // One check mark in each map menu; the preview follows the map at once
    // when it is open, and is made (hidden) for it when it is not.
    void mapMenusAndThePreview()
    {
        puzzle->Europe_Politique[14]->trigger();
        QVERIFY(puzzle->PicturePath.endsWith(QStringLiteral("\\Politique\\Royaume-Uni politique.gif")));
        QCOMPARE(puzzle->PictureName, QStringLiteral("Royaume-Uni"));
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(puzzle->Europe_Physique[std::size_t(i)]->isChecked(), i == 0);
            QCOMPARE(puzzle->Europe_Politique[std::size_t(i)]->isChecked(), i == 14);
        }
        QVERIFY(rt::isLoaded<frmPuzzle2>());
        frmPuzzle2* apercu = &rt::frm<frmPuzzle2>();
        QVERIFY(!apercu->isVisible());
        QCOMPARE(apercu->windowTitle(), QStringLiteral("Royaume-Uni"));

        puzzle->Europe_Physique[8]->trigger();
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(puzzle->Europe_Physique[std::size_t(i)]->isChecked(), i == 8);
            QCOMPARE(puzzle->Europe_Politique[std::size_t(i)]->isChecked(), i == 14);
        }
        QCOMPARE(puzzle->PictureName, QStringLiteral("Grèce"));
        const QImage source = rt::loadPicture(puzzle->PicturePath).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(puzzle->Plateau.Image1, source);

        puzzle->Vue->trigger();
        QVERIFY(apercu->isVisible());
        QVERIFY(estAuPremierPlan(apercu));
        QCOMPARE(apercu->size(), QSize(127, 94));
        QCOMPARE(apercu->windowTitle(), QStringLiteral("Grèce"));
        QCOMPARE(apercu->Image1->Picture().size(), QSize(640, 480));
        QCOMPARE(apercu->Image1->size(), QSize(128, 96));

        // Open: the next map shows in it at once.
        puzzle->Europe_Politique[0]->trigger();
        QCOMPARE(apercu->windowTitle(), QStringLiteral("Europe"));
        QCOMPARE(apercu->Image1->Picture(),
                 rt::loadPicture(Chemin + QStringLiteral("\\Politique\\Europe politique.gif")));
        const QImage shown = apercu->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = apercu->Image1->Picture().convertToFormat(QImage::Format_RGB32);
        QVERIFY(near(shown.pixel(64, 48), expected.pixel(320, 240), 40));
    }

    // "&Retour": sound 4, the menu shown, the window and its preview unloaded.
    void retourGoesBackAndUnloadsThePreview()
    {
        puzzle->Vue->trigger();
        QPointer<frmPuzzle2> apercu = &rt::frm<frmPuzzle2>();
        QPointer<frmPuzzle1> self = puzzle;
        sounds.clear();
        puzzle->mnuExit->trigger();
        QCOMPARE(sounds, std::vector<int>{4});
        QVERIFY(rt::frm<frmSommaire>().isVisible());
        QVERIFY(!rt::isLoaded<frmPuzzle1>());
        QVERIFY(!rt::isLoaded<frmPuzzle2>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!self);
        QVERIFY(!apercu);
        delete rt::formSlot<frmSommaire>().data();

        // The next visit starts afresh: Europe physique, 4x5, the design's marks.
        puzzle = &rt::frm<frmPuzzle1>();
        QVERIFY(puzzle != self.data());
        QCOMPARE(int(GridCols), 4);
        QCOMPARE(int(GridRows), 5);
        QVERIFY(puzzle->Europe_Physique[0]->isChecked());
        QVERIFY(puzzle->Op[1]->isChecked());
    }
};

ORBALIS_TEST_MAIN(TestPuzzle)
#include "test_puzzle.moc"
