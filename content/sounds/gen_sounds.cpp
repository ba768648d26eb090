// SPDX-License-Identifier: GPL-2.0-or-later
// Synthesises the six interface sounds of the menu and the screens:
//
//   gen_sounds <folder>      writes <folder>/son1.wav ... son6.wav
//
// 22050 Hz, 16-bit mono, each under half a second. Every sound is built from
// sines (a few partials), soft attacks and smooth decays, normalised to a
// modest peak so that none is harsh or louder than the others. The output is
// the same on every run (the noise of the whoosh has a fixed seed).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(std::size_t(seconds * kRate), 0.0); }

// Rises over attack seconds (a half cosine), then decays with time constant tau.
double envelope(double t, double attack, double tau)
{
    if (t < 0)
        return 0;
    if (t < attack)
        return 0.5 - 0.5 * std::cos(kPi * t / attack);
    return std::exp(-(t - attack) / tau);
}

// A tone whose frequency glides from f0 to f1 over glide seconds, with partials
// given as (multiple, level) pairs, added into out from start seconds.
void addTone(Samples& out, double start, double f0, double f1, double glide, double attack, double tau, double level,
             std::initializer_list<std::pair<double, double>> partials)
{
    double phase = 0;
    const std::size_t first = std::size_t(start * kRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / kRate;
        const double f = t < glide ? f0 + (f1 - f0) * (t / glide) : f1;
        phase += 2 * kPi * f / kRate;
        double v = 0;
        for (const auto& [multiple, partLevel] : partials) {
            if (multiple * f > 0.45 * kRate)
                continue;  // would fold back as a whistle
            // Higher partials die away faster, as in a struck bar.
            v += partLevel * std::sin(multiple * phase) * std::exp(-t * (multiple - 1) * 6);
        }
        out[i] += level * envelope(t, attack, tau) * v;
    }
}

// Scales to the given peak and fades the last milliseconds to silence.
void finish(Samples& s, double peak)
{
    double m = 0;
    for (double v : s)
        m = std::max(m, std::abs(v));
    if (m > 0)
        for (double& v : s)
            v *= peak / m;
    const std::size_t fade = std::min<std::size_t>(s.size(), kRate / 80);
    for (std::size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= double(i) / double(fade);
}

// 1: a choice, a round "pop" rising a fifth.
Samples choice()
{
    Samples s = silence(0.18);
    addTone(s, 0, 587, 880, 0.025, 0.004, 0.045, 1.0, {{1, 1.0}, {2, 0.25}, {3, 0.08}});
    finish(s, 0.55);
    return s;
}

// 2: the pointer reaching a hot spot, a light high blip.
Samples hover()
{
    Samples s = silence(0.09);
    addTone(s, 0, 1175, 1319, 0.03, 0.005, 0.022, 1.0, {{1, 1.0}, {2, 0.12}});
    finish(s, 0.32);
    return s;
}

// 3: a spare, a soft two-note "ding-dong".
Samples spare()
{
    Samples s = silence(0.42);
    addTone(s, 0.0, 784, 784, 0, 0.006, 0.11, 1.0, {{1, 1.0}, {2, 0.3}, {3, 0.08}});
    addTone(s, 0.17, 587, 587, 0, 0.006, 0.12, 1.0, {{1, 1.0}, {2, 0.3}, {3, 0.08}});
    finish(s, 0.42);
    return s;
}

// 4: going back, a breathy whoosh falling in pitch, with a soft gliding tone.
Samples whoosh()
{
    Samples s = silence(0.40);
    std::mt19937 rng(4);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    // A state-variable band-pass whose centre sweeps down from 2500 Hz to 350 Hz.
    double low = 0, band = 0, soft = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double u = t / 0.40;
        const double fc = 2500 * std::pow(350.0 / 2500.0, u);
        const double f = 2 * std::sin(kPi * fc / kRate);
        const double q = 0.35;
        const double high = noise(rng) - low - q * band;
        band += f * high;
        low += f * band;
        // Swells for a tenth of a second, then fades.
        const double amp = t < 0.10 ? std::sin(0.5 * kPi * t / 0.10) : std::pow(1 - (t - 0.10) / 0.30, 2);
        // A gentle low-pass takes the hiss off the top.
        soft += 0.45 * (band - soft);
        s[i] = soft * amp;
    }
    Samples tone = silence(0.40);
    addTone(tone, 0, 880, 330, 0.34, 0.05, 0.15, 1.0, {{1, 1.0}});
    double m = 0, mt = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        m = std::max(m, std::abs(s[i]));
        mt = std::max(mt, std::abs(tone[i]));
    }
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = s[i] / m + 0.35 * tone[i] / mt;
    finish(s, 0.40);
    return s;
}

// 5: "well placed", a rising major arpeggio of bells.
Samples chime()
{
    Samples s = silence(0.48);
    const double notes[] = {1047, 1319, 1568, 2093};
    for (int i = 0; i < 4; ++i)
        addTone(s, i * 0.07, notes[i], notes[i], 0, 0.003, 0.14, i == 3 ? 1.0 : 0.8,
                {{1, 1.0}, {2.76, 0.12}, {5.4, 0.04}});
    finish(s, 0.45);
    return s;
}

// 6: a topic, a wooden "tock" like a marimba bar.
Samples tock()
{
    Samples s = silence(0.15);
    addTone(s, 0, 494, 440, 0.01, 0.002, 0.035, 1.0, {{1, 1.0}, {4, 0.35}, {10, 0.06}});
    finish(s, 0.50);
    return s;
}

void put16(std::ofstream& f, std::uint16_t v) { f.put(char(v & 0xFF)).put(char(v >> 8)); }
void put32(std::ofstream& f, std::uint32_t v)
{
    put16(f, std::uint16_t(v & 0xFFFF));
    put16(f, std::uint16_t(v >> 16));
}

bool writeWav(const std::string& path, const Samples& s)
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
        std::fprintf(stderr, "usage: gen_sounds <folder>\n");
        return 2;
    }
    const std::function<Samples()> makers[6] = {choice, hover, spare, whoosh, chime, tock};
    for (int n = 1; n <= 6; ++n) {
        const std::string path = std::string(argv[1]) + "/son" + std::to_string(n) + ".wav";
        if (!writeWav(path, makers[n - 1]())) {
            std::fprintf(stderr, "gen_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
