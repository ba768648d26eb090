// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Random.h"

#include <chrono>
#include <random>

namespace rt {
namespace {
std::mt19937& engine()
{
    static std::mt19937 e(0x0B1A115u);
    return e;
}
}

float Rnd()
{
    // 24 random bits: every value is an exact float below 1.
    return float(engine()() >> 8) * (1.0f / 16777216.0f);
}

void Randomize()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine().seed(std::uint32_t(now ^ (now >> 32)));
}

void seedRandom(std::uint32_t seed) { engine().seed(seed); }

int RndInt(int n, int offset)
{
    int k = int(double(Rnd()) * n);
    if (k >= n)
        k = n - 1;
    return k + offset;
}
}
