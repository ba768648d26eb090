#pragma once
#include <cstdint>

namespace rt {
// The program's integer kinds: positions, counters and indexes are 16-bit,
// colours and record numbers 32-bit.
using Integer = std::int16_t;
using Long = std::int32_t;

// Colours as the data and layouts give them: 0x00BBGGRR.
constexpr Long rgb(int r, int g, int b) { return Long(r | (g << 8) | (b << 16)); }
}
