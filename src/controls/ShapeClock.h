// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QtGlobal>

namespace controls {
// The clock that the shapes' and labels' effects and animations run on, in
// milliseconds. Tests and the gallery switch it to a manual clock so that an
// effect can be caught exactly half-way.
namespace effectclock {
qint64 nowMs();
// Manual mode: the clock stands still until advance() moves it.
void setManual(bool manual);
void advance(qint64 ms);
}
}
