// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu driven through its controls' real mouse events, with the
// program's data folder. Which interface sound played is read from the
// mixer's interface channel: every bank entry decodes to a chunk of its own.
#include "app/Demarrer.h"
#include "app/Registre.h"
#include "controls/FXShape.h"
#include "controls/FXTimer.h"
#include "runtime/Audio.h"
#include "runtime/Files.h"
#include "runtime/MsgBox.h"
#include "runtime/Random.h"
#include "shell/Ecrans.h"
#include "shell/Module1.h"
#include "shell/Retour.h"
#include "shell/frmAbout.h"
#include "shell/frmSommaire.h"
#include "support/Mouse.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <SDL_mixer.h>
#include <map>
#include <vector>

using namespace Module1;

namespace {
using Ouverture = Ecrans::Ouverture;

// The program's screens, one a hot spot; that number lights none.
const int kEcrans = int(app::ecrans().size());

// Which interface sound the mixer is playing, 0 for none.
class SoundProbe {
public:
    // Plays each bank entry once to learn its chunk.
    void learn()
    {
        chunks_.clear();
        for (int n = 1; n <= 6; ++n) {
            JouerSon(n);
            chunks_[Mix_GetChunk(rt::audio::kInterfaceChannel)] = n;
        }
        QCOMPARE(int(chunks_.size()), 6);
        silence();
    }
    void silence() { Mix_HaltChannel(rt::audio::kInterfaceChannel); }
    int playing() const
    {
        if (!Mix_Playing(rt::audio::kInterfaceChannel))
            return 0;
        const auto it = chunks_.find(Mix_GetChunk(rt::audio::kInterfaceChannel));
        return it == chunks_.end() ? -1 : it->second;
    }

private:
    std::map<Mix_Chunk*, int> chunks_;
};

using testsupport::click;
using testsupport::mouse;
using testsupport::moveTo;
using testsupport::press;
using testsupport::release;

// An activity screen for the way back, also put on a hot spot in place of the program's.
class EcranEssai : public rt::Form {
public:
    EcranEssai() { setClientSize(200, 100); }
};
}

class TestSommaire : public QObject {
    Q_OBJECT
    frmSommaire* menu = nullptr;
    SoundProbe sound;

    // The centre of hot spot h in the layer's pixels.
    QPointF centre(int h) const { return menu->FXShape1->hotSpotMap().spot(h).bounds.center(); }
    // A point of the layer between the pictures.
    QPointF gap() const
    {
        const QRectF a = menu->FXShape1->hotSpotMap().spot(0).bounds;
        const QRectF b = menu->FXShape1->hotSpotMap().spot(1).bounds;
        return QPointF((a.right() + b.left()) / 2, a.center().y());
    }

private Q_SLOTS:
    void initTestCase()
    {
        Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        Ecrans::inscrire(app::ecrans());
        // The probe reads the mixer itself: the output must not close for
        // quiet, however long a test waits.
        rt::audio::setQuietClock([] { return qint64(0); });
        rt::audio::open();
        QVERIFY(rt::audio::isOpen());
    }

    void init()
    {
        rt::seedRandom(7);
        menu = &rt::frm<frmSommaire>();
        menu->Show();
        sound.learn();
        // One hot spot a screen: the menu's data test sees to it.
        QVERIFY(menu->FXShape1->hotSpotMap().count() > 1);
        QCOMPARE(menu->FXShape1->hotSpotAt(gap()), -1);
    }

    void cleanup()
    {
        rt::setMsgBoxResponder({});
        // Every test starts with a menu loaded afresh.
        delete rt::formSlot<frmSommaire>().data();
        if (rt::isLoaded<frmAbout>())
            delete rt::formSlot<frmAbout>().data();
        menu = nullptr;
    }

    void loadFillsTheBankFromTheDataFolder()
    {
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(Sons(n),
                     rt::readFileBytes(Chemin + QStringLiteral("\\Media\\son%1.wav").arg(n), rt::FileKind::Wave));
        QCOMPARE(menu->picture().size(), QSize(640, 480));
        QCOMPARE(menu->FXShape1->Picture().size(), QSize(415, 390));
        QCOMPARE(menu->FXShape1->geometry(), QRect(120, 49, 415, 390));
        QCOMPARE(menu->size(), QSize(640, 480));
        // Nothing lit under the pointer at the start; the random lighting runs.
        QCOMPARE(int(menu->FXShape1->HotSpotLit()), kEcrans);
        QVERIFY(menu->Timer1->Enabled());
        QCOMPARE(int(menu->Timer1->Interval()), 150);
    }

    void timerLightsEachSpotAtRandom()
    {
        std::vector<bool> seen(std::size_t(kEcrans), false);
        for (int i = 0; i < 600; ++i) {
            menu->Timer1_Timer();
            const int lit = menu->FXShape1->HotSpotLit();
            QVERIFY(lit >= 0 && lit < kEcrans);
            seen[std::size_t(lit)] = true;
        }
        for (int h = 0; h < kEcrans; ++h)
            QVERIFY2(seen[std::size_t(h)], qPrintable(QString::number(h)));
        // The random lighting leaves the effect alone.
        QCOMPARE(int(menu->FXShape1->HotSpotEffect()), 0);
    }

    void moveOverTheSpotTheTimerLitIsSilent()
    {
        menu->Timer1_Timer();
        const int h = menu->FXShape1->HotSpotLit();
        moveTo(menu->FXShape1, centre(h));
        QCOMPARE(sound.playing(), 0);
        QVERIFY(menu->Timer1->Enabled());
        QCOMPARE(int(menu->FXShape1->HotSpotLit()), h);
        QCOMPARE(int(menu->FXShape1->HotSpotEffect()), 0);

        // Once the timer has lit another spot, the first move over it lights it.
        do
            menu->Timer1_Timer();
        while (menu->FXShape1->HotSpotLit() == h);
        moveTo(menu->FXShape1, centre(h) + QPointF(1, 1));
        QCOMPARE(sound.playing(), 2);
        QVERIFY(!menu->Timer1->Enabled());
        QCOMPARE(int(menu->FXShape1->HotSpotLit()), h);
        QCOMPARE(int(menu->FXShape1->HotSpotEffect()), 20);
    }

    void hoverRelightsOnlyANewSpot()
    {
        moveTo(menu->FXShape1, centre(3));
        QCOMPARE(sound.playing(), 2);
        sound.silence();
        // Within the lit spot: nothing.
        moveTo(menu->FXShape1, centre(3) + QPointF(8, -5));
        QCOMPARE(sound.playing(), 0);
        QCOMPARE(int(menu->FXShape1->HotSpotLit()), 3);
        // Straight onto the next spot: lit with sound 2 at once, timer still stopped.
        moveTo(menu->FXShape1, centre(7));
        QCOMPARE(sound.playing(), 2);
        QCOMPARE(int(menu->FXShape1->HotSpotLit()), 7);
        QVERIFY(!menu->Timer1->Enabled());
    }

    // The hover lights the spot, lets pending events run, then plays sound 2.
    void pendingEventsRunBeforeTheHoverSound()
    {
        moveTo(menu->FXShape1, gap());
        sound.silence();
        int litWhenPending = -2;
        int soundWhenPending = -2;
        QMetaObject::invokeMethod(
            this,
            [&] {
                litWhenPending = menu->FXShape1->HotSpotLit();
                soundWhenPending = sound.playing();
            },
            Qt::QueuedConnection);
        moveTo(menu->FXShape1, centre(5));
        QCOMPARE(litWhenPending, 5);  // ran inside the hover, after the light
        QCOMPARE(soundWhenPending, 0);
        QCOMPARE(sound.playing(), 2);
    }

    void leavingEverySpotClearsTheLightAndRestartsTheTimer()
    {
        moveTo(menu->FXShape1, centre(10));
        QVERIFY(!menu->Timer1->Enabled());
        sound.silence();
        moveTo(menu->FXShape1, gap());
        QCOMPARE(int(menu->FXShape1->HotSpotLit()), kEcrans);
        QCOMPARE(int(menu->FXShape1->HotSpotEffect()), 0);
        QVERIFY(menu->Timer1->Enabled());
        QCOMPARE(sound.playing(), 0);
        // A further move between the pictures clears the timer's light too,
        // silently, and the timer goes on.
        menu->Timer1_Timer();
        moveTo(menu->FXShape1, gap() + QPointF(0, 4));
        QCOMPARE(int(menu->FXShape1->HotSpotLit()), kEcrans);
        QVERIFY(menu->Timer1->Enabled());
        QCOMPARE(sound.playing(), 0);
    }

    void movingWithTheButtonHeldChangesNothing()
    {
        moveTo(menu->FXShape1, centre(2));
        sound.silence();
        press(menu->FXShape1, centre(2));
        moveTo(menu->FXShape1, centre(6), Qt::LeftButton);
        moveTo(menu->FXShape1, gap(), Qt::LeftButton);
        QCOMPARE(int(menu->FXShape1->HotSpotLit()), 2);
        QCOMPARE(int(menu->FXShape1->HotSpotEffect()), 20);
        QVERIFY(!menu->Timer1->Enabled());
        QCOMPARE(sound.playing(), 0);
    }

    void releaseWithoutAScreenPlaysSound1AndOpensNothing_data()
    {
        QTest::addColumn<int>("pressSpot");      // -1: between the pictures
        QTest::addColumn<QPointF>("releaseAt");  // offset from the press point
        QTest::newRow("between the pictures") << -1 << QPointF(0, 0);
        QTest::newRow("released off the layer") << 4 << QPointF(-400, -400);
        for (int h = 0; h < kEcrans; ++h)
            if (!Ecrans::aUnEcran(h))
                QTest::addRow("hot spot %d, no screen yet", h) << h << QPointF(0, 0);
    }
    void releaseWithoutAScreenPlaysSound1AndOpensNothing()
    {
        QFETCH(int, pressSpot);
        QFETCH(QPointF, releaseAt);
        const QPointF at = pressSpot < 0 ? gap() : centre(pressSpot);
        press(menu->FXShape1, at);
        release(menu->FXShape1, at + releaseAt);
        QCOMPARE(sound.playing(), 1);
        QVERIFY(menu->isVisible());
        QCOMPARE(rt::Form::activeForm(), menu);
        QVERIFY(!menu->isUnloaded());
    }

    // A release on a hot spot shows its screen, then hides the menu; a screen
    // that came back to the menu while it opened leaves the menu shown.
    void releaseOnAScreenOpensItAndHidesTheMenu_data()
    {
        QTest::addColumn<bool>("backWhileOpening");
        QTest::newRow("screen stays") << false;
        QTest::newRow("screen back while opening") << true;
    }
    void releaseOnAScreenOpensItAndHidesTheMenu()
    {
        QFETCH(bool, backWhileOpening);
        const int h = 7;
        Ecrans::remplacerEcran(h, backWhileOpening ? Ouverture([] {
                                   rt::frm<EcranEssai>().Show();
                                   RetourAuSommaire(&rt::frm<EcranEssai>());
                               })
                                                   : Ouverture([] { rt::frm<EcranEssai>().Show(); }));
        click(menu->FXShape1, centre(h));
        Ecrans::remplacerEcran(h, nullptr);
        QVERIFY(!menu->isUnloaded());
        if (backWhileOpening) {
            QVERIFY(menu->isVisible());
            QVERIFY(!rt::isLoaded<EcranEssai>());
            QCOMPARE(rt::Form::activeForm(), menu);
            return;
        }
        QCOMPARE(sound.playing(), 1);
        QVERIFY(!menu->isVisible());
        QVERIFY(rt::isLoaded<EcranEssai>());
        QCOMPARE(rt::Form::activeForm(), &rt::frm<EcranEssai>());
        QVERIFY(rt::frm<EcranEssai>().isVisible());
        RetourAuSommaire(&rt::frm<EcranEssai>());
        QVERIFY(menu->isVisible());
    }

    void aProposPlaysSound4OnlyAfterTheBoxCloses()
    {
        bool sawBox = false;
        int soundWhileOpen = -2;
        QTimer::singleShot(0, this, [&] {
            sawBox = rt::isLoaded<frmAbout>() && rt::frm<frmAbout>().isVisible() && rt::frm<frmAbout>().isShownModal();
            soundWhileOpen = sound.playing();
            // The menu stays visible beneath the box.
            QVERIFY(menu->isVisible());
            rt::frm<frmAbout>().cmdExit_Click();
        });
        click(menu->FXShape3, QPointF(20, 16));
        QVERIFY(sawBox);
        QCOMPARE(soundWhileOpen, 0);
        QCOMPARE(sound.playing(), 4);
        QVERIFY(!rt::isLoaded<frmAbout>());
        QVERIFY(menu->isVisible());
    }

    // The window manager's close on an activity: back to the menu with sound
    // 4; on a window the activity opened itself, nothing more.
    void closedBySystemGoesBackToTheMenu()
    {
        app::InstallerFermetureSysteme();
        Ecrans::remplacerEcran(7, [] { rt::frm<EcranEssai>().Show(); });
        click(menu->FXShape1, centre(7));
        Ecrans::remplacerEcran(7, nullptr);
        QVERIFY(!menu->isVisible());
        auto* own = new rt::Form;  // a window of the activity's own
        own->setClientSize(50, 50);
        own->Show();
        sound.silence();
        own->close();
        QVERIFY(own->isUnloaded());
        QVERIFY(!menu->isVisible());
        QCOMPARE(sound.playing(), 0);

        rt::frm<EcranEssai>().close();  // the form refuses the request and unloads itself
        QVERIFY(!rt::isLoaded<EcranEssai>());
        QVERIFY(menu->isVisible());
        QCOMPARE(sound.playing(), 4);
        QCOMPARE(rt::Form::activeForm(), menu);
        rt::Form::setClosedBySystemHandler({});
    }

    void quitAnsweredNoKeepsTheMenu_data()
    {
        QTest::addColumn<bool>("fromButton");
        QTest::newRow("Quitter") << true;
        QTest::newRow("close request of the system") << false;
    }
    void quitAnsweredNoKeepsTheMenu()
    {
        QFETCH(bool, fromButton);
        QList<rt::MsgBoxRequest> asked;
        bool layerHiddenWhileAsked = false;
        rt::setMsgBoxResponder([&](const rt::MsgBoxRequest& r) {
            asked.append(r);
            layerHiddenWhileAsked = menu->FXShape1->isHidden();
            return int(rt::vbNo);
        });
        if (fromButton)
            click(menu->FXShape2, QPointF(20, 16));
        else
            menu->close();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].prompt, QStringLiteral("Tu veux quitter \"Orbalis ?\" ?"));
        QCOMPARE(asked[0].flags, int(rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton2));
        QCOMPARE(asked[0].title, QStringLiteral("Orbalis"));
        QCOMPARE(layerHiddenWhileAsked, fromButton);
        QVERIFY(!menu->isUnloaded());
        QVERIFY(menu->isVisible());
        QVERIFY(!menu->FXShape1->isHidden());
        QVERIFY(!rt::Application::instance()->endedStatus());
    }

    void quitAnsweredYesEndsTheProgramAtOnce()
    {
        rt::setMsgBoxResponder([](const rt::MsgBoxRequest&) { return int(rt::vbYes); });
        int status = -1;
        try {
            menu->FXShape2_Click();
        } catch (const rt::ProgramEnded& e) {
            status = e.status;
        }
        QCOMPARE(status, 0);
    }

    void returnToTheMenu_data()
    {
        QTest::addColumn<bool>("withSound");
        QTest::newRow("sound 4") << true;
        QTest::newRow("in silence") << false;
    }
    void returnToTheMenu()
    {
        QFETCH(bool, withSound);
        auto* screen = new EcranEssai;
        screen->Show();
        menu->Hide();
        menu->FXShape1->setVisible(false);  // as the quit question leaves it
        sound.silence();
        QPointer<EcranEssai> guard(screen);
        RetourAuSommaire(screen, withSound ? Son::Quatre : Son::Aucun);
        QCOMPARE(sound.playing(), withSound ? 4 : 0);
        QVERIFY(menu->isVisible());
        QCOMPARE(rt::Form::activeForm(), menu);
        // The menu's activation shows its layer again.
        QVERIFY(!menu->FXShape1->isHidden());
        QVERIFY(screen->isUnloaded());
        QTRY_VERIFY(!guard);  // destroyed, so the next visit starts afresh
    }
};

ORBALIS_TEST_MAIN(TestSommaire)
#include "test_sommaire.moc"
