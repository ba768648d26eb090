// SPDX-License-Identifier: GPL-2.0-or-later
// Synthesises the school screen's bell, "son10.wav":
//
//   gen_bell <file.wav>
//
// A small hand bell swung a few times: each stroke of the clapper is a sum of
// the bell's inharmonic partials (higher ones dying away faster), with a soft
// attack of a few milliseconds so that no stroke clicks; the strokes alternate
// between the two sides of the swing, the second a little softer. 22050 Hz,
// 16-bit mono, the same bytes on every run (no randomness at all).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Partial {
    double ratio;  // to the strike tone
    double level;
    double tau;  // decay time constant, seconds
};

// Ratios of a small cast bell: the hum below, the strike tone, a minor third,
// a fifth, the octave and two upper partials.
constexpr Partial kPartials[] = {
    {0.50, 0.20, 0.50}, {1.00, 1.00, 0.32}, {1.19, 0.35, 0.22}, {1.50, 0.30, 0.20},
    {2.00, 0.45, 0.15}, {2.61, 0.18, 0.09}, {3.27, 0.10, 0.06},
};

void strike(std::vector<double>& out, double start, double freq, double level)
{
    constexpr double attack = 0.006;
    const std::size_t first = std::size_t(start * kRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / kRate;
        const double rise = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
        double v = 0;
        for (const Partial& p : kPartials) {
            if (p.ratio * freq > 0.45 * kRate)
                continue;
            v += p.level * std::exp(-t / p.tau) * std::sin(2 * kPi * p.ratio * freq * t);
        }
        out[i] += level * rise * v;
    }
}

void put16(std::ofstream& f, std::uint16_t v)
{
    const char b[2] = {char(v & 0xFF), char(v >> 8)};
    f.write(b, 2);
}

void put32(std::ofstream& f, std::uint32_t v)
{
    put16(f, std::uint16_t(v & 0xFFFF));
    put16(f, std::uint16_t(v >> 16));
}

bool writeWav(const std::string& path, const std::vector<double>& s)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f)
        return false;
    const std::uint32_t dataBytes = std::uint32_t(s.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, dataBytes);
    for (double v : s)
        put16(f, std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
    return bool(f);
}
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_bell <file.wav>\n");
        return 2;
    }
    std::vector<double> s(std::size_t(2.0 * kRate), 0.0);
    // Eight strokes in 1.3 s, the swing slowing a little at the end.
    const double times[] = {0.0, 0.16, 0.32, 0.48, 0.64, 0.81, 0.99, 1.18};
    for (int k = 0; k < 8; ++k)
        strike(s, times[k], 1320.0, k % 2 == 0 ? 1.0 : 0.8);
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    for (double& v : s)
        v *= 0.42 / peak;
    // The last quarter of a second fades out, so the file ends in silence.
    const std::size_t fade = kRate / 4;
    for (std::size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(fade));
    if (!writeWav(argv[1], s)) {
        std::fprintf(stderr, "gen_bell: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
