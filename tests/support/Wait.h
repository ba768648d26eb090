// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Waiting on a condition, never on the clock, for every test:
//
//   QVERIFY2(testsupport::waitUntil([&] { return window.isVisible(); }), "never shown");
//   QVERIFY(testsupport::waitUntil([&] { return x.visible(title).isEmpty(); }, 20000));
//
// The condition is asked again every pollMs, with the test's events processed
// in between (QProcess's signals, timers of widgets under test), until it
// holds or timeoutMs have passed. The poll is the only pause the tests make:
// a test never sleeps a fixed time to let something happen, it says what it
// waits for. For Qt Test's own style, QTRY_VERIFY_WITH_TIMEOUT does the same.
#include <QElapsedTimer>
#include <QTest>

namespace testsupport {

template <class Condition> bool waitUntil(Condition&& condition, int timeoutMs = 30000, int pollMs = 100)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(pollMs);
    }
    return true;
}

}
