// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Types.h"

#include <QColor>

namespace rt {
// A colour of the layouts (0x00BBGGRR) as Qt draws it.
inline QColor toQColor(Long colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
}
