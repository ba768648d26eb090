// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Rounding.h"

#include "runtime/RuntimeError.h"

#include <cmath>

namespace rt {
double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even.
    return std::nearbyint(value);
}

Integer CInt(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0))
        fail(ErrorKind::Overflow, {}, QString::number(value));
    return Integer(r);
}

Long CLng(double value)
{
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        fail(ErrorKind::Overflow, {}, QString::number(value));
    return Long(r);
}

int twipsToPixels(int twips) { return int(roundHalfEven(double(twips) / kTwipsPerPixel)); }
}
