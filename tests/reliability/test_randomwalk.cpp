// SPDX-License-Identifier: GPL-2.0-or-later
// A child who clicks anywhere: every screen in turn, opened from the menu,
// gets random pointer moves, presses, releases, double clicks and keys on
// whatever window is on top; boxes are answered at random, never Yes to the
// quit question until the very end. The program's data folder as shipped:
// nothing may stop it, and after each visit the resident memory is recorded.
//
// ORBALIS_WALK_ACTIONS (default 400), ORBALIS_WALK_ROUNDS (default 2) and
// ORBALIS_WALK_SEED (default 18) set the walk; scripts/randomwalk.sh runs a
// long one in the sanitizer build.
#include "Screens.h"
#include "controls/FXShape.h"
#include "runtime/Audio.h"
#include "runtime/Launcher.h"
#include "runtime/MsgBox.h"
#include "shell/Ecrans.h"
#include "shell/Module1.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <map>
#include <random>

using namespace Module1;
using namespace reliability;

namespace {
int fromEnv(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// The window class of the screen of hot spot h.
const char* nameOf(int h) { return app::ecrans()[std::size_t(h)].nom(); }
}

class TestRandomWalk : public QObject {
    Q_OBJECT
    std::mt19937 rng_;
    int done_ = 0;       // actions sent
    int budget_ = 0;     // actions allowed so far
    int depth_ = 0;      // actions under way (a box or a modal window runs its own loop)
    QStringList boxes_;  // prompts seen
    bool quitting_ = false;

    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }

    // The window the child sees on top: an open list or menu, a modal window, the active form.
    QWidget* top() const
    {
        if (QWidget* p = QApplication::activePopupWidget())
            return p;
        return topWindow();
    }

    // One random action on the window on top.
    void act()
    {
        if (depth_ > 7 || rt::Application::instance()->endedStatus())
            return;
        QWidget* w = top();
        if (!w)
            return;
        if (done_ >= budget_) {
            // Time is up inside a modal window or a box's loop: close it as
            // with its title bar, so the walk can go on to the next screen.
            if (depth_ > 0) {
                w->close();
                // A modal window that ignored it is unloaded as by its own button.
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* f = qobject_cast<rt::Form*>(t); f && f->isVisible() && f->isModal())
                        rt::runHandler([f] { f->Unload(); });
            }
            return;
        }
        ++depth_;
        ++done_;
        // Half the time a point of a random control, so small buttons get their share.
        QWidget* target = w;
        const QList<QWidget*> kids = w->findChildren<QWidget*>();
        if (!kids.isEmpty() && pick(2) == 0) {
            QWidget* k = kids[pick(int(kids.size()))];
            if (k->isVisible() && k->width() > 0 && k->height() > 0)
                target = k;
        }
        QPointF p(pick(std::max(1, target->width())), pick(std::max(1, target->height())));
        if (target == w)
            if (QWidget* c = w->childAt(p.toPoint())) {
                p = c->mapFrom(w, p);
                target = c;
            }
        QPointer<QWidget> t(target);
        const Qt::MouseButton button = pick(5) == 0 ? Qt::RightButton : Qt::LeftButton;
        switch (pick(7)) {
        case 0:
        case 1:
            mouse(t, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
            break;
        case 2:
            mouse(t, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
            break;
        case 3:
            mouse(t, QEvent::MouseButtonPress, p, button, button);
            break;
        case 4:
            mouse(t, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
            break;
        case 5:
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                      QEvent::MouseButtonRelease}) {
                if (!t)
                    break;
                const bool down = type != QEvent::MouseButtonRelease;
                mouse(t, type, p, button, down ? Qt::MouseButtons(button) : Qt::NoButton);
            }
            break;
        default: {
            static const int keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,     Qt::Key_Up,
                                       Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right, Qt::Key_A,       Qt::Key_F,
                                       Qt::Key_Q,      Qt::Key_F4,     Qt::Key_Home,  Qt::Key_PageDown};
            const int key = keys[pick(int(std::size(keys)))];
            const Qt::KeyboardModifiers mods = pick(6) == 0 ? Qt::AltModifier : Qt::NoModifier;
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : t.data();
            QPointer<QWidget> f(focus);
            QKeyEvent down(QEvent::KeyPress, key, mods);
            if (f)
                QApplication::sendEvent(f, &down);
            QKeyEvent up(QEvent::KeyRelease, key, mods);
            if (f)
                QApplication::sendEvent(f, &up);
        }
        }
        --depth_;
    }

    // Runs the walk until the budget is spent; false on a stall.
    bool spend(int actions)
    {
        budget_ = done_ + actions;
        QElapsedTimer t;
        t.start();
        int last = done_;
        while (done_ < budget_ && !rt::Application::instance()->endedStatus()) {
            QTest::qWait(2);
            if (done_ != last) {
                last = done_;
                t.restart();
            } else if (!top()) {
                // Nothing on screen (a screen went back while hidden): the menu again.
                rt::runHandler([] { rt::frm<frmSommaire>().Show(); });
            } else if (t.elapsed() > 60000) {
                return false;
            }
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        Ecrans::inscrire(app::ecrans());
        rt::audio::open();
        rt::setLaunchInterceptor([](const QString&) { return true; });
        rng_.seed(unsigned(fromEnv("ORBALIS_WALK_SEED", 18)));
        rt::setMsgBoxResponder([this](const rt::MsgBoxRequest& r) {
            boxes_.append(r.prompt);
            const bool quit = r.prompt.contains(QStringLiteral("quitter"));
            if ((r.flags & 7) == rt::vbYesNo)
                return int(quit && !quitting_ ? rt::vbNo : quit ? rt::vbYes : pick(2) ? rt::vbYes : rt::vbNo);
            return int(rt::vbOK);
        });
    }

    void walkEveryScreen()
    {
        const int actions = fromEnv("ORBALIS_WALK_ACTIONS", 400);
        const int rounds = fromEnv("ORBALIS_WALK_ROUNDS", 2);
        QList<int> screens;
        for (int h = 0; h < Ecrans::nombre(); ++h)
            if (Ecrans::aUnEcran(h))
                screens.append(h);
        QVERIFY(!screens.isEmpty());
        const int perVisit = std::max(1, actions / int(screens.size() * rounds));

        // A timer does not fire again while its own slot runs: one more for
        // each window that runs its own loop inside an action (a modal one).
        QTimer tickers[8];
        for (QTimer& t : tickers) {
            t.setInterval(0);
            connect(&t, &QTimer::timeout, this, [this] { act(); });
            t.start();
        }

        std::map<int, QList<long>> rss;  // kB after each visit
        QList<long> peakAfterRound;
        for (int round = 0; round < rounds; ++round) {
            for (int h : screens) {
                rt::runHandler([] { rt::frm<frmSommaire>().Show(); });
                rt::runHandler([h] { Ecrans::OuvrirEcran(h); });
                QVERIFY2(spend(perVisit), qPrintable(QStringLiteral("stalled on %1 after %2 actions")
                                                         .arg(QString::fromLatin1(nameOf(h)))
                                                         .arg(done_)));
                QVERIFY2(!rt::Application::instance()->endedStatus(), qPrintable(boxes_.join(u'|')));
                // Back to the menu alone, as after the screen's return button:
                // the program keeps its menu loaded from start to end.
                budget_ = done_;
                while (QApplication::activePopupWidget())
                    QApplication::activePopupWidget()->close();
                closeScreens();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                rss[h].append(statusKb("VmRSS"));
            }
            peakAfterRound.append(statusKb("VmHWM"));
        }
        for (QTimer& t : tickers)
            t.stop();

        qInfo("random walk: %d actions over %d screens x %d rounds (seed %d), %d boxes answered", done_,
              int(screens.size()), rounds, fromEnv("ORBALIS_WALK_SEED", 18), int(boxes_.size()));
        for (const auto& [h, list] : rss) {
            QStringList figures;
            for (long kb : list)
                figures << QString::number(kb / 1024.0, 'f', 1);
            qInfo("  VmRSS MiB after each visit of %-16s %s", nameOf(h), qPrintable(figures.join(u' ')));
        }
        QStringList peaks;
        for (long kb : peakAfterRound)
            peaks << QString::number(kb / 1024.0, 'f', 1);
        qInfo("  VmHWM MiB after each round: %s", qPrintable(peaks.join(u' ')));
        QVERIFY(done_ >= actions / 2);

        // The end: the menu's quit question, answered Yes this time.
        quitting_ = true;
        rt::runHandler([] { rt::frm<frmSommaire>().Show(); });
        frmSommaire& menu = rt::frm<frmSommaire>();
        QWidget* quit = menu.FXShape2;
        click(quit, QPointF(quit->width() / 2.0, quit->height() / 2.0));
        QTRY_VERIFY_WITH_TIMEOUT(rt::Application::instance()->endedStatus(), 20000);
        QCOMPARE(rt::Application::instance()->endedStatus(), std::optional<int>(0));
        rt::Application::instance()->clearEnded();
        closeAll();
    }
};

ORBALIS_TEST_MAIN(TestRandomWalk)
#include "test_randomwalk.moc"
