// SPDX-License-Identifier: GPL-2.0-or-later
// The field reader on a data file of 200 KB, a small data file read through
// the data-file gate beside the same read with a plain QFile (what the gate
// costs each file), and the time JouerSon and a sound player's play command
// take to return (the sound itself plays on the audio thread).
#include "controls/FXSnd.h"
#include "runtime/Audio.h"
#include "runtime/FieldReader.h"
#include "runtime/Files.h"
#include "shell/Module1.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>

namespace {
QByteArray dataFile200k()
{
    // Records like the identity sheet's: a key, then quoted texts with commas
    // and line breaks, and short unquoted numbers.
    QByteArray file;
    int n = 0;
    while (file.size() < 200 * 1024) {
        file += "\"Gr\xE8"
                "ce\",\"10,6\",81,\"60 %\",\"Le grec, langue officielle,\r\nest parl\xE9 partout.\"," +
                QByteArray::number(n++) +
                ",\"Ath\xE8"
                "nes\"\r\n";
    }
    return file;
}

QByteArray toneWav()
{
    const int rate = 22050, frames = rate / 4;
    QByteArray data(frames * 2, '\0');
    for (int i = 0; i < frames; ++i)
        qToLittleEndian(qint16(12000 * std::sin(i * 0.1)), data.data() + 2 * i);
    QByteArray h("RIFF");
    auto p32 = [&h](quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        h.append(c, 4);
    };
    auto p16 = [&h](quint16 v) {
        char c[2];
        qToLittleEndian(v, c);
        h.append(c, 2);
    };
    p32(36 + data.size());
    h += "WAVEfmt ";
    p32(16);
    p16(1);
    p16(1);
    p32(rate);
    p32(rate * 2);
    p16(2);
    p16(16);
    h += "data";
    p32(data.size());
    return h + data;
}
}

static void BM_FieldReader200KB(benchmark::State& state)
{
    const QByteArray file = dataFile200k();
    for (auto _ : state) {
        rt::FieldReader reader(file, QStringLiteral("bench"));
        qsizetype fields = 0;
        while (!reader.atEnd()) {
            benchmark::DoNotOptimize(reader.next());
            ++fields;
        }
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_FieldReader200KB)->Unit(benchmark::kMicrosecond);

// A file of the menu's size class (an interface sound, 8 KB), read whole.
static void BM_ReadFile8KB(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("son1.wav"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(8 * 1024, 'x'));
    }
    const bool gate = state.range(0) == 1;
    state.SetLabel(gate ? "through the gate" : "plain QFile");
    for (auto _ : state) {
        if (gate) {
            benchmark::DoNotOptimize(rt::readFileBytes(path, rt::FileKind::Wave));
        } else {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(f.readAll());
        }
    }
}
BENCHMARK(BM_ReadFile8KB)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_JouerSon(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    rt::audio::open();
    Module1::Sons(1) = toneWav();
    Module1::Sons(2) = toneWav();
    int n = 1;
    for (auto _ : state) {
        Module1::JouerSon(n);
        n = 3 - n;
    }
}
BENCHMARK(BM_JouerSon)->Unit(benchmark::kMicrosecond);

static void BM_FXSndPlay(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int argc = 1;
    char name[] = "bench_runtime";
    char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    rt::audio::open();
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("son.wav")));
    file.open(QIODevice::WriteOnly);
    file.write(toneWav());
    file.close();
    FXSnd snd;
    snd.setFileName(file.fileName());
    snd.setCommand(FXSnd::CommandPlay);
    if (!snd.isPlaying()) {
        state.SkipWithError("the sound did not start");
        return;
    }
    for (auto _ : state)
        snd.setCommand(FXSnd::CommandPlay);
    snd.setCommand(FXSnd::CommandStop);
}
BENCHMARK(BM_FXSndPlay)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
