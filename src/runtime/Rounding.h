// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Types.h"

namespace rt {
// Nearest integer, a half to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);
// A fractional value converted to a 16-bit integer, rounded as above; outside
// -32768..32767 it is a run-time error (overflow).
Integer CInt(double value);
// The same for 32-bit values.
Long CLng(double value);
// Twips to pixels (kTwipsPerPixel to a pixel), rounded as above.
int twipsToPixels(int twips);
}
