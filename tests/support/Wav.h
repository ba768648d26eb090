// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Small WAVE images and raw-PCM analysis for sound tests.
#include <QByteArray>
#include <QString>
#include <vector>

namespace testsupport {
// A PCM WAVE image around samples already in the file's order (interleaved,
// little-endian).
QByteArray pcmWav(const QByteArray& samples, int rate, int channels, int bits = 16);

// A mono 16-bit PCM WAVE image of a sine tone.
QByteArray sineWav(double frequency, double seconds, int rate = 22050, double amplitude = 0.5);

// One analysis window of a raw S16 stereo stream.
struct Window {
    double rms;        // 0..1
    double frequency;  // from zero crossings of the left channel; 0 when silent
};
// Splits raw interleaved S16 stereo PCM into windows of windowMs.
std::vector<Window> analyse(const QByteArray& raw, int rate, int windowMs);

// A WAVE image read back: its format's fields and, for 16-bit samples, the
// first data chunk's samples, channels interleaved (as far as the image
// holds whole frames). All zero and empty when it is not a RIFF WAVE image.
struct WavData {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<qint16> samples;
};
WavData readWav(const QByteArray& image);
}
