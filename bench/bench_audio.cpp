// SPDX-License-Identifier: GPL-2.0-or-later
// How long a sound takes to be heard: from the request (an interface sound,
// a WAV player's play, a tune's play) to the first of its samples leaving the
// mixer, with the output open, and after a quiet spell closed it (the reopen
// is counted). The mixer's post-mix hook watches every buffer it hands to
// the driver; the first one carrying samples that are not silent stops the
// clock. The driver's own latency (the device's buffer) comes on top.
//
//   SDL_AUDIODRIVER=dummy bench_audio     (the default when none is set)
//
// Rows: "open" is the path of a program whose output never closes, "reopened"
// the first request after an idle spell. Counters: median and worst, in ms.
#include "controls/FXSnd.h"
#include "runtime/Audio.h"
#include "runtime/Mixer.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

QByteArray u32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray u16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// A quarter of a second of tone, 22.05 kHz mono like the menu's sounds (the
// mixer converts it when it decodes it).
QByteArray toneWav()
{
    const int rate = 22050, frames = rate / 4;
    QByteArray pcm(frames * 2, '\0');
    for (int i = 0; i < frames; ++i)
        qToLittleEndian(qint16(12000 * std::sin((i + 1) * 0.1)), pcm.data() + 2 * i);
    return "RIFF" + u32(36 + pcm.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) +
           u16(16) + "data" + u32(pcm.size()) + pcm;
}

// One piano note from the first tick, held a second (so what is measured is
// the start, not a rest at the head of the tune).
QByteArray noteMidi()
{
    auto be32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToBigEndian(v, b.data());
        return b;
    };
    const QByteArray track("\x00\xC0\x00"
                           "\x00\x90\x3C\x64"
                           "\x83\x60\x80\x3C\x40"  // 480 ticks later: off
                           "\x00\xFF\x2F\x00",
                           16);
    return "MThd" + be32(6) + QByteArray("\x00\x00\x00\x01\x01\xE0", 6) + "MTrk" + be32(quint32(track.size())) + track;
}

std::atomic<bool> gArmed{false};
std::atomic<Clock::rep> gHeard{0};

void watchMix(void*, Uint8* stream, int len)
{
    if (!gArmed.load(std::memory_order_acquire))
        return;
    const auto* s = reinterpret_cast<const qint16*>(stream);
    for (int i = 0; i < len / 2; ++i) {
        if (s[i] != 0) {
            gHeard.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
            gArmed = false;
            return;
        }
    }
}

qint64 gQuietNow = 0;

QCoreApplication* app()
{
    static int argc = 1;
    static char name[] = "bench_audio";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* a = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return a ? a : QCoreApplication::instance();
}

// Opens the output once and hooks the watch (the hook outlives a close).
bool prepare()
{
    static const bool ready = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        app();
        rt::audio::setQuietClock([] { return gQuietNow; });
        rt::audio::open();
        if (!rt::audio::isOpen())
            return false;
        QLibrary mixer(QStringLiteral("SDL2_mixer-2.0"), 0);
        auto setPostMix = reinterpret_cast<decltype(&Mix_SetPostMix)>(mixer.resolve("Mix_SetPostMix"));
        if (!setPostMix)
            return false;
        setPostMix(watchMix, nullptr);
        return true;
    }();
    return ready;
}

void settle()
{
    rt::audio::haltAll();
    QCoreApplication::processEvents();
}

enum Output { Open, Reopened };

// The request comes long after the quiet spell: the close is over.
void closeForQuiet()
{
    rt::audio::closeIfQuiet();
    gQuietNow += rt::audio::kQuietSpellMs;
    rt::audio::closeIfQuiet();
    rt::audio::finishClosing();
}

// Runs request, returns the milliseconds until it was heard (-1: never).
template <class Request> double timeToHear(Request request)
{
    gHeard = 0;
    gArmed = true;
    const auto start = Clock::now();
    request();
    const auto limit = start + std::chrono::seconds(5);
    while (gHeard.load(std::memory_order_acquire) == 0 && Clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    gArmed = false;
    const auto heard = gHeard.load();
    if (heard == 0)
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::duration(heard) - start.time_since_epoch()).count();
}

void report(benchmark::State& state, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

template <class Setup, class Request> void measure(benchmark::State& state, Setup setup, Request request)
{
    if (!prepare()) {
        state.SkipWithError("no audio output");
        return;
    }
    std::vector<double> all;
    for (auto _ : state) {
        settle();
        setup();
        if (state.range(0) == Reopened) {
            closeForQuiet();
            if (rt::audio::isOpen()) {
                state.SkipWithError("the output did not close");
                return;
            }
        } else {
            rt::audio::open();
        }
        // The next buffer's place in the mixer's cycle is left to chance, as
        // a child's click is.
        std::this_thread::sleep_for(std::chrono::microseconds(std::rand() % 23000));
        const double ms = timeToHear(request);
        if (ms < 0) {
            state.SkipWithError("the sound was never heard");
            return;
        }
        state.SetIterationTime(ms / 1000);
        all.push_back(ms);
    }
    settle();
    report(state, all);
}

QString writeTemp(const char* name, const QByteArray& bytes)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}
}

static void BM_InterfaceSound(benchmark::State& state)
{
    static const QByteArray image = toneWav();  // held alive, as the bank does
    measure(
        state, [] {}, [] { rt::audio::playInterfaceImage(image); });
}
BENCHMARK(BM_InterfaceSound)->ArgName("reopened")->Arg(Open)->Arg(Reopened)->Iterations(60)->UseManualTime();

// A player that has played its file before: the decoded sound is kept.
static void BM_WavePlayer(benchmark::State& state)
{
    static const QString path = writeTemp("son.wav", toneWav());
    FXSnd snd;
    snd.setFileName(path);
    snd.lengthMs();  // decoded
    measure(
        state, [&] { snd.setCommand(FXSnd::CommandStop); }, [&] { snd.setCommand(FXSnd::CommandPlay); });
}
BENCHMARK(BM_WavePlayer)->ArgName("reopened")->Arg(Open)->Arg(Reopened)->Iterations(60)->UseManualTime();

// A tune's first play on a player just given its file, as when a screen
// opens: the synthesiser and its sound font are loaded then.
static void BM_FirstTune(benchmark::State& state)
{
    static const QString path = writeTemp("air.mid", noteMidi());
    std::unique_ptr<FXSnd> snd;
    measure(
        state,
        [&] {
            snd = std::make_unique<FXSnd>();
            snd->setFileName(path);
        },
        [&] { snd->setCommand(FXSnd::CommandPlay); });
}
BENCHMARK(BM_FirstTune)->ArgName("reopened")->Arg(Open)->Arg(Reopened)->Iterations(20)->UseManualTime();

// A tune played again on its player: with the output open it is still
// loaded; after a quiet spell it is loaded again.
static void BM_TuneAgain(benchmark::State& state)
{
    static const QString path = writeTemp("air.mid", noteMidi());
    FXSnd snd;
    snd.setFileName(path);
    measure(
        state,
        [&] {
            snd.setCommand(FXSnd::CommandPlay);  // loaded by a first play
            snd.setCommand(FXSnd::CommandStop);
        },
        [&] { snd.setCommand(FXSnd::CommandPlay); });
}
BENCHMARK(BM_TuneAgain)->ArgName("reopened")->Arg(Open)->Arg(Reopened)->Iterations(20)->UseManualTime();

// The time the close for quiet takes from the windows' thread (the driver
// lets the device go on a thread of its own).
static void BM_CloseForQuiet(benchmark::State& state)
{
    if (!prepare()) {
        state.SkipWithError("no audio output");
        return;
    }
    for (auto _ : state) {
        settle();
        rt::audio::open();
        rt::audio::closeIfQuiet();
        gQuietNow += rt::audio::kQuietSpellMs;
        const auto start = Clock::now();
        rt::audio::closeIfQuiet();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (rt::audio::isOpen()) {
            state.SkipWithError("the output did not close");
            return;
        }
        rt::audio::finishClosing();
    }
}
BENCHMARK(BM_CloseForQuiet)->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
