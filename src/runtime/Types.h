// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

namespace rt {
// The program's integer kinds: positions, counters and indexes are 16-bit,
// colours and record numbers 32-bit.
using Integer = std::int16_t;
using Long = std::int32_t;

// Window and control coordinates are twips: 1440 to the inch, so 15 to a
// pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

// Colours as the data and layouts give them: 0x00BBGGRR.
constexpr Long rgb(int r, int g, int b) { return Long(r | (g << 8) | (b << 16)); }
}
