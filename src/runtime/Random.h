// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>

namespace rt {
// The program's one generator of uniform numbers in [0, 1).
float Rnd();
// Reseeds from the clock.
void Randomize();
// Fixed seed, for tests.
void seedRandom(std::uint32_t seed);
// An integer draw from n values: the integer part of Rnd() * n, plus offset.
int RndInt(int n, int offset = 0);
}
