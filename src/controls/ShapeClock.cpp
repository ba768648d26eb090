// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/ShapeClock.h"

#include <QElapsedTimer>

namespace controls::effectclock {
namespace {
struct Clock {
    QElapsedTimer real;
    bool manual = false;
    qint64 manualNow = 0;
    Clock() { real.start(); }
};
Clock& clock()
{
    static Clock c;
    return c;
}
}

qint64 nowMs()
{
    Clock& c = clock();
    return c.manual ? c.manualNow : c.real.elapsed();
}

void setManual(bool manual)
{
    Clock& c = clock();
    if (manual && !c.manual)
        c.manualNow = c.real.elapsed();
    c.manual = manual;
}

void advance(qint64 ms) { clock().manualNow += ms; }
}
