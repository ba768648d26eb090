// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/Wav.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace testsupport {
namespace {
void put32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
}

QByteArray pcmWav(const QByteArray& samples, int rate, int channels, int bits)
{
    const int block = channels * bits / 8;
    QByteArray wav("RIFF");
    put32(wav, quint32(36 + samples.size()));
    wav.append("WAVEfmt ");
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, quint16(channels));
    put32(wav, quint32(rate));
    put32(wav, quint32(rate * block));
    put16(wav, quint16(block));
    put16(wav, quint16(bits));
    wav.append("data");
    put32(wav, quint32(samples.size()));
    return wav + samples;
}

QByteArray sineWav(double frequency, double seconds, int rate, double amplitude)
{
    const int frames = int(seconds * rate);
    QByteArray data;
    data.reserve(frames * 2);
    for (int i = 0; i < frames; ++i)
        put16(data, quint16(qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * frequency * i / rate)))));
    return pcmWav(data, rate, 1);
}

std::vector<Window> analyse(const QByteArray& raw, int rate, int windowMs)
{
    const auto* s = reinterpret_cast<const qint16*>(raw.constData());
    const qsizetype frames = raw.size() / 4;
    const qsizetype per = qsizetype(rate) * windowMs / 1000;
    std::vector<Window> out;
    for (qsizetype start = 0; start + per <= frames; start += per) {
        double sum = 0;
        int crossings = 0;
        int prev = s[start * 2];
        for (qsizetype f = start; f < start + per; ++f) {
            const int v = s[f * 2];
            sum += double(v) * v;
            if ((prev < 0) != (v < 0))
                ++crossings;
            prev = v;
        }
        const double rms = std::sqrt(sum / per) / 32768.0;
        out.push_back({rms, rms < 0.01 ? 0.0 : crossings / 2.0 / (windowMs / 1000.0)});
    }
    return out;
}

WavData readWav(const QByteArray& b)
{
    WavData w;
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 len = qFromLittleEndian<quint32>(b.constData() + at + 4);
        const char* body = b.constData() + at + 8;
        if (id == "fmt " && len >= 16) {
            w.format = qFromLittleEndian<quint16>(body);
            w.channels = qFromLittleEndian<quint16>(body + 2);
            w.rate = int(qFromLittleEndian<quint32>(body + 4));
            w.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && w.bits == 16 && w.channels > 0) {
            const qsizetype frames = std::min<qsizetype>(len, b.size() - at - 8) / (2 * w.channels);
            w.samples.resize(std::size_t(frames * w.channels));
            for (qsizetype i = 0; i < frames * w.channels; ++i)
                w.samples[std::size_t(i)] = qFromLittleEndian<qint16>(body + 2 * i);
            return w;
        }
        at += 8 + len + (len & 1);
    }
    return w;
}
}
