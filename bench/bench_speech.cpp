// SPDX-License-Identifier: GPL-2.0-or-later
// What reading aloud costs: the time from a press of "Écouter" to the
// voice's first samples leaving the mixer, at the first press of a run
// (the synthesiser library and its French voice loaded then) and at later
// presses; beside it, in the same run, an interface sound's request to its
// first samples. And the memory the first reading adds to the process,
// beside the same process with its audio output open and an interface sound
// played (the program without speech).
//
//   SDL_AUDIODRIVER=dummy bench_speech       (one run: one first press)
//   bench/speech/run.sh [runs]               (fresh processes, medians)
//
// Samples are "first" when the mixer's post-mix hook sees a buffer that is
// not all silence (the voice's own quiet lead-in is counted). Prints one
// line of key=value figures.
#include "runtime/Audio.h"
#include "runtime/Mixer.h"
#include "runtime/Speech.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
std::atomic<qint64> gHeardNs{0};

qint64 nowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

void watchMix(void*, Uint8* stream, int len)
{
    if (gHeardNs.load())
        return;
    const auto* s = reinterpret_cast<const qint16*>(stream);
    for (int i = 0; i < len / 2; ++i)
        if (s[i] != 0) {
            gHeardNs = nowNs();
            return;
        }
}

QByteArray le(quint32 v, int bytes)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b.left(bytes);
}

QByteArray toneWav()
{
    const int rate = 22050, frames = rate / 4;
    QByteArray pcm(frames * 2, '\0');
    for (int i = 0; i < frames; ++i)
        qToLittleEndian(qint16(12000 * std::sin((i + 1) * 0.1)), pcm.data() + 2 * i);
    return "RIFF" + le(36 + quint32(pcm.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) +
           le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(quint32(pcm.size()), 4) + pcm;
}

// Resident and peak memory of the process, in KiB.
std::pair<long, long> memoryKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    long rss = 0, hwm = 0;
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                rss = line.mid(6).trimmed().split(' ').first().toLong();
            else if (line.startsWith("VmHWM:"))
                hwm = line.mid(6).trimmed().split(' ').first().toLong();
        }
    return {rss, hwm};
}

// Lets events run until done() or the timeout.
template <class F> bool waitFor(F done, int timeoutMs)
{
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double ms(qint64 ns) { return double(ns) / 1e6; }

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const char* const kTexte =
    "Pendant la Seconde Guerre mondiale, de 1939 à 1945, l'Europe a été ravagée. Des millions de personnes sont "
    "mortes et des villes entières ont été détruites. En moins de cent ans, la France et l'Allemagne s'étaient fait "
    "la guerre trois fois.";
}

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QCoreApplication app(argc, argv);
    rt::audio::open();
    QLibrary mixer(QStringLiteral("SDL2_mixer-2.0"), 0);
    auto setPostMix = reinterpret_cast<decltype(&Mix_SetPostMix)>(mixer.resolve("Mix_SetPostMix"));
    if (!rt::audio::isOpen() || !setPostMix || !rt::speech::available()) {
        std::fprintf(stderr, "bench_speech: no audio output or no French voice\n");
        return 77;
    }
    setPostMix(watchMix, nullptr);

    // The program without speech: its output open, interface sounds played.
    const QByteArray tone = toneWav();
    std::vector<double> sound;
    for (int i = 0; i < 5; ++i) {
        gHeardNs = 0;
        const qint64 t0 = nowNs();
        rt::audio::playInterfaceImage(tone);
        waitFor([] { return gHeardNs.load() != 0; }, 2000);
        sound.push_back(ms(gHeardNs - t0));
        rt::audio::haltChannel(rt::audio::kInterfaceChannel);
        waitFor([] { return false; }, 60);
    }
    const auto [rssBefore, hwmBefore] = memoryKiB();

    auto& voice = rt::speech::Voice::instance();
    auto press = [&](const char* text, bool toTheEnd) {
        gHeardNs = 0;
        const qint64 t0 = nowNs();
        if (!voice.speak(QString::fromUtf8(text), &app))
            return -1.0;
        waitFor([] { return gHeardNs.load() != 0; }, 5000);
        const double heard = gHeardNs ? ms(gHeardNs - t0) : -1.0;
        if (toTheEnd)
            waitFor([&] { return !voice.speaking(); }, 60000);
        else
            voice.stop(&app);
        waitFor([] { return false; }, 60);
        return heard;
    };
    const double first = press(kTexte, true);
    const auto [rssAfter, hwmAfter] = memoryKiB();
    std::vector<double> later;
    for (int i = 0; i < 10; ++i)
        later.push_back(press(kTexte, false));

    std::printf("first_press_ms=%.1f later_press_median_ms=%.1f later_press_worst_ms=%.1f "
                "interface_sound_median_ms=%.1f rss_without_speech_kib=%ld peak_without_speech_kib=%ld "
                "rss_after_reading_kib=%ld peak_after_reading_kib=%ld added_peak_kib=%ld\n",
                first, median(later), *std::max_element(later.begin(), later.end()), median(sound), rssBefore,
                hwmBefore, rssAfter, hwmAfter, hwmAfter - std::max(hwmBefore, rssBefore));
    return 0;
}
