// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/Label.h"
#include "runtime/Form.h"
#include "runtime/Rounding.h"
#include "shell/Module2.h"
#include "support/Mouse.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
QStringList gLog;

// A form that logs its handlers, with a control created at design time.
class frmJournal : public rt::Form {
public:
    frmJournal()
    {
        setClientSizeTw(9600, 7200);
        setBorder(Border::None);
        etiquette = new QLabel(this);
        rt::placeTw(etiquette, -15, 435, 870, 330);
        ++created;
    }
    ~frmJournal() override { ++destroyed; }
    QLabel* etiquette;
    int cancelNext = 0;
    static inline int created = 0;
    static inline int destroyed = 0;

protected:
    void Form_Load() override { gLog << QStringLiteral("journal.load"); }
    void Form_Activate() override { gLog << QStringLiteral("journal.activate"); }
    void Form_Unload(int& cancel) override
    {
        gLog << QStringLiteral("journal.unload");
        cancel = cancelNext;
    }
};

// A button that lets pending events run on MouseDown, and unloads its form on release.
class BoutonRetour : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    int look = 0;
Q_SIGNALS:
    void MouseDown();
    void Click();

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        Q_EMIT MouseDown();
        look = 1;
    }
    void mouseReleaseEvent(QMouseEvent*) override { Q_EMIT Click(); }
};

class frmRetour : public rt::Form {
public:
    frmRetour()
    {
        setClientSize(200, 100);
        bouton = new BoutonRetour(this);
        bouton->setGeometry(10, 10, 40, 30);
        connect(bouton, &BoutonRetour::MouseDown, this, [this] {
            rt::DoEvents();
            bouton->look = 1;
            ++pressedAfterEvents;
        });
        connect(bouton, &BoutonRetour::Click, this, [this] { Unload(); });
    }
    BoutonRetour* bouton;
    int pressedAfterEvents = 0;
};

class frmAutre : public rt::Form {
public:
    frmAutre() { setClientSize(200, 100); }

protected:
    void Form_Load() override { gLog << QStringLiteral("autre.load"); }
    void Form_Activate() override { gLog << QStringLiteral("autre.activate"); }
};
}

// Records the windows raised, in order.
class ZOrderLog : public QObject {
public:
    explicit ZOrderLog(QList<QWidget*>& log) : log_(log) { }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ZOrderChange)
            log_.append(static_cast<QWidget*>(o));
        return false;
    }

private:
    QList<QWidget*>& log_;
};

// A form whose unload handler goes back to the menu, which unloads the form
// again from inside its own unload (the euro screen's closing question).
class frmQuestion : public rt::Form {
public:
    int unloadsRun = 0;
    int cancelAfter = 0;

protected:
    void Form_Unload(int& cancel) override
    {
        ++unloadsRun;
        if (unloadsRun == 1)
            Unload();  // the return to the menu
        cancel = cancelAfter;
    }
};

// A form with a push button (no pointer tracking) and a label over its background.
class frmFond : public rt::Form {
public:
    frmFond()
    {
        setClientSize(200, 100);
        bouton = new QPushButton(QStringLiteral("OK"), this);
        bouton->setGeometry(10, 10, 50, 20);
        etiquette = new Label(QStringLiteral("Texte"), this);
        etiquette->setGeometry(70, 10, 50, 20);
    }
    QPushButton* bouton;
    Label* etiquette;
};

class TestForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { gLog.clear(); }

    void loadsOnFirstUseOnce()
    {
        QVERIFY(!rt::isLoaded<frmJournal>());
        const int before = frmJournal::created;
        frmJournal& a = rt::frm<frmJournal>();
        frmJournal& b = rt::frm<frmJournal>();
        QCOMPARE(&a, &b);
        QCOMPARE(frmJournal::created, before + 1);
        QCOMPARE(gLog, QStringList{QStringLiteral("journal.load")});
        QVERIFY(!a.isVisible());  // loading does not show
        QCOMPARE(a.size(), QSize(640, 480));
        QCOMPARE(a.etiquette->geometry(), QRect(-1, 29, 58, 22));
    }

    void activateOnShowAndWhenBack()
    {
        rt::frm<frmJournal>().Show();
        QCOMPARE(gLog.last(), QStringLiteral("journal.activate"));
        rt::frm<frmJournal>().Show();  // already active: no second activation
        QCOMPARE(gLog.count(QStringLiteral("journal.activate")), 1);

        rt::frm<frmAutre>().Show();
        QCOMPARE(rt::Form::activeForm(), &rt::frm<frmAutre>());
        // The window above goes away: the one below is active again.
        rt::frm<frmAutre>().Unload();
        QCOMPARE(gLog.count(QStringLiteral("journal.activate")), 2);
        QCOMPARE(rt::Form::activeForm(), &rt::frm<frmJournal>());
    }

    void clickActivatesAnotherForm()
    {
        frmJournal& j = rt::frm<frmJournal>();
        j.Show();
        rt::frm<frmAutre>().Show();
        gLog.clear();
        QTest::mouseClick(j.etiquette, Qt::LeftButton);
        QCOMPARE(gLog, QStringList{QStringLiteral("journal.activate")});
        rt::frm<frmAutre>().Unload();
    }

    void unloadCancelKeepsTheForm()
    {
        frmJournal& j = rt::frm<frmJournal>();
        j.Show();
        j.cancelNext = 1;
        QVERIFY(!j.Unload());
        QVERIFY(j.isVisible());
        QVERIFY(rt::isLoaded<frmJournal>());
        QCOMPARE(&rt::frm<frmJournal>(), &j);
    }

    void unloadDestroysAndNextUseCreatesAfresh()
    {
        frmJournal* old = &rt::frm<frmJournal>();
        old->cancelNext = 0;
        const int destroyedBefore = frmJournal::destroyed;
        QPointer<frmJournal> guard(old);
        QVERIFY(old->Unload());
        QVERIFY(!old->isVisible());
        QVERIFY(!rt::isLoaded<frmJournal>());
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(frmJournal::destroyed, destroyedBefore + 1);
        gLog.clear();
        frmJournal& fresh = rt::frm<frmJournal>();  // touching it loads a new one
        QCOMPARE(gLog, QStringList{QStringLiteral("journal.load")});
        QVERIFY(fresh.cancelNext == 0);
    }

    void closeRequestGoesThroughUnload()
    {
        frmJournal& j = rt::frm<frmJournal>();
        j.Show();
        j.cancelNext = 1;
        gLog.clear();
        j.close();
        QCOMPARE(gLog, QStringList{QStringLiteral("journal.unload")});
        QVERIFY(j.isVisible());
        j.cancelNext = 0;
    }

    void modalShowWaitsForUnload()
    {
        rt::frm<frmJournal>().Show();
        bool closedBeforeReturn = false;
        QTimer::singleShot(100, [&] {
            gLog << QStringLiteral("timer");
            closedBeforeReturn = rt::frm<frmAutre>().Unload();
        });
        gLog.clear();
        rt::frm<frmAutre>().ShowModal();
        gLog << QStringLiteral("returned");
        QVERIFY(closedBeforeReturn);
        QCOMPARE(gLog,
                 (QStringList{QStringLiteral("autre.load"), QStringLiteral("autre.activate"), QStringLiteral("timer"),
                              QStringLiteral("journal.activate"), QStringLiteral("returned")}));
    }

    void doEventsRunsPendingWork()
    {
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        rt::DoEvents();
        QVERIFY(ran);
    }

    void unloadedDuringDoEventsOutlivesTheHandler()
    {
        // A return button lets pending events run when pressed; a quick click
        // has its release pending already, and the click unloads the screen.
        auto* screen = new frmRetour;
        QPointer<frmRetour> guard(screen);
        screen->Show();
        bool stillThere = false;
        int pressed = 0;
        // Inside the event loop, as the program's handlers run.
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            QCoreApplication::postEvent(screen->bouton, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5),
                                                                        screen->bouton->mapToGlobal(QPointF(5, 5)),
                                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
            QTest::mousePress(screen->bouton, Qt::LeftButton, {}, QPoint(5, 5));
            stillThere = guard && guard->isUnloaded();
            if (guard)
                pressed = guard->pressedAfterEvents;
            loop.quit();
        });
        loop.exec();
        QVERIFY(stillThere);
        QCOMPARE(pressed, 1);  // the press handler went on, its form still there
        QTRY_VERIFY(!guard);   // and the form goes once the handler is over
    }

    void keepOnTopKeepsPlaceAndSize()
    {
        frmAutre& f = rt::frm<frmAutre>();
        f.move(37, 53);
        f.Show();
        const QRect before = f.geometry();
        Module2::AuPremierPlan(&f);
        QVERIFY(Module2::estAuPremierPlan(&f));
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.geometry(), before);
        QVERIFY(f.isVisible());
        f.Unload();
    }

    void theShownTopmostWindowIsAboveTheOtherTopmostOnes()
    {
        // A map screen and its single-country window are both kept on top:
        // the one shown last must not end up beneath the other.
        std::vector<rt::Form*> fenetres;
        QList<QWidget*> raised;
        ZOrderLog log(raised);
        for (int i = 0; i < 6; ++i) {
            auto* f = new rt::Form;
            f->setClientSize(100 + i, 80);
            f->installEventFilter(&log);
            Module2::AuPremierPlan(f);
            fenetres.push_back(f);
        }
        for (int round = 0; round < 2; ++round) {
            for (rt::Form* f : fenetres) {
                raised.clear();
                f->Show();
                QVERIFY(!raised.isEmpty());
                QCOMPARE(raised.last(), f);
            }
        }
        for (rt::Form* f : fenetres)
            delete f;
    }

    void anUnloadFromInsideTheUnloadHandlerRunsOnce_data()
    {
        QTest::addColumn<int>("cancel");
        QTest::newRow("unloads") << 0;
        QTest::newRow("cancelled: the form stays as it was") << 1;
    }
    void anUnloadFromInsideTheUnloadHandlerRunsOnce()
    {
        QFETCH(int, cancel);
        frmQuestion& f = rt::frm<frmQuestion>();
        f.Show();
        f.cancelAfter = cancel;
        QSignalSpy unloaded(&f, &rt::Form::unloaded);
        QCOMPARE(f.Unload(), cancel == 0);
        QCOMPARE(f.unloadsRun, 1);
        QCOMPARE(unloaded.size(), cancel == 0 ? 1 : 0);
        QCOMPARE(f.isUnloaded(), cancel == 0);
        QCOMPARE(f.isVisible(), cancel != 0);
        if (cancel != 0) {
            QCOMPARE(rt::Form::activeForm(), &f);
            f.cancelAfter = 0;
            QVERIFY(f.Unload());  // a later unload runs the handler again
            QCOMPARE(f.unloadsRun, 2);
        }
    }

    void pointerOverTheBareBackgroundOnly()
    {
        frmFond f;
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QSignalSpy moves(&f, &rt::Form::MouseMove);
        const auto move = [](QWidget* w, QPointF pos) { testsupport::moveTo(w, pos); };
        move(f.bouton, QPointF(5, 5));  // passed on to the window, still over the button
        move(f.etiquette, QPointF(5, 5));
        QCOMPARE(moves.size(), 0);
        move(&f, QPointF(150, 60));
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves[0][2].toFloat(), 150.0f * 15);
        QCOMPARE(moves[0][3].toFloat(), 60.0f * 15);
        f.Unload();
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("2392.5") << 2392.5 << 2392;
        QTest::newRow("1371.43") << 9600.0 / 7 << 1371;
        QTest::newRow("0.49") << 0.49 << 0;
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(int(rt::CInt(value)), rounded);
    }

    void cintOverflow()
    {
        QCOMPARE(int(rt::CInt(32767.4)), 32767);
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, rt::CInt(32767.5 + 1));
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, rt::CInt(-40000));
    }
};

ORBALIS_TEST_MAIN(TestForm)
#include "test_form.moc"
