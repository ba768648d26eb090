// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/FXTimer.h"
#include "runtime/Form.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

class TestFXTimer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The about box's settings: 100 ms, periodic, off at start.
    void ticksWhileEnabled()
    {
        FXTimer timer;
        timer.setInterval(100);
        timer.setResolution(50);
        timer.setPeriodic(true);
        QSignalSpy ticks(&timer, &FXTimer::Timer);
        QTest::qWait(250);
        QCOMPARE(ticks.count(), 0);  // not enabled yet
        QElapsedTimer clock;
        clock.start();
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 4, 20000);
        // Never faster than the interval (a coarse timer may come 5 % early).
        QVERIFY2(ticks.count() <= clock.elapsed() / 95 + 1, qPrintable(QString::number(ticks.count())));
        timer.setEnabled(false);
        const int at = ticks.count();
        QTest::qWait(300);
        QCOMPARE(ticks.count(), at);
    }

    void settings_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("periodic");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("enabledAfter");
        QTest::newRow("one shot then off") << 60 << false << 1 << false;
        QTest::newRow("interval 0 never ticks") << 0 << true << 0 << true;
    }
    void settings()
    {
        QFETCH(int, interval);
        QFETCH(bool, periodic);
        QFETCH(int, expected);
        QFETCH(bool, enabledAfter);
        FXTimer timer;
        timer.setPeriodic(periodic);
        timer.setInterval(interval);
        QSignalSpy ticks(&timer, &FXTimer::Timer);
        timer.setEnabled(true);
        if (expected > 0)
            QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= expected, 20000);
        QTest::qWait(400);  // and no more after it
        QCOMPARE(ticks.count(), expected);
        QCOMPARE(timer.Enabled(), enabledAfter);
    }

    // Writing Enabled again restarts the countdown (the menu's random lighting
    // keeps being pushed back while the pointer moves).
    void enabledWriteRestartsCountdown()
    {
        // Told apart by order, not by measuring: a precise reference timer
        // started just before the rewrite is due 270 ms after it; the restarted
        // 300 ms countdown comes after it (at least 285 ms even if coarse), a
        // countdown left running (due at most 250 ms after the rewrite) before it.
        FXTimer timer;
        timer.setInterval(300);
        QStringList order;
        connect(&timer, &FXTimer::Timer, this, [&] { order << QStringLiteral("tick"); });
        QTimer rewrite, reference;
        for (QTimer* t : {&rewrite, &reference}) {
            t->setSingleShot(true);
            t->setTimerType(Qt::PreciseTimer);
        }
        connect(&reference, &QTimer::timeout, this, [&] { order << QStringLiteral("reference"); });
        connect(&rewrite, &QTimer::timeout, this, [&] {
            order << QStringLiteral("rewrite");
            reference.start(270);
            timer.setEnabled(true);
        });
        timer.setEnabled(true);
        rewrite.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(order.size() >= 3, 20000);
        QCOMPARE(order.mid(0, 3), QStringList({"rewrite", "reference", "tick"}));
    }

    // A handler that pumps events sees no tick of its own timer meanwhile.
    void handlersNeverOverlap()
    {
        FXTimer timer;
        timer.setInterval(20);
        int depth = 0, deepest = 0, calls = 0;
        connect(&timer, &FXTimer::Timer, this, [&] {
            ++calls;
            deepest = std::max(deepest, ++depth);
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 120)
                rt::DoEvents();
            --depth;
        });
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(calls >= 2 && depth == 0, 20000);
        timer.setEnabled(false);
        QCOMPARE(deepest, 1);
    }

    void unloadStopsTicks()
    {
        auto* form = new rt::Form;
        auto* timer = new FXTimer(form);
        int ticks = 0;
        connect(timer, &FXTimer::Timer, this, [&] { ++ticks; });
        timer->setInterval(30);
        timer->setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 20000);
        form->Unload();
        const int at = ticks;
        QTest::qWait(150);
        QCOMPARE(ticks, at);
    }
};

ORBALIS_TEST_MAIN(TestFXTimer)
#include "test_fxtimer.moc"
