// SPDX-License-Identifier: GPL-2.0-or-later
// The puzzle on a full-HD screen: cutting a 640 x 480 map into 81 pieces over
// a 1920 x 1080 board, and one step of a drag (the pointer moves over a piece,
// the piece follows, what it uncovered and where it lands are repainted) over
// a board full of pieces; the window opened and closed, and a shuffle of 150
// moves with their repaints.
//
//   bench_puzzle --screen=3840x2160 [Google Benchmark options]   another screen
//
// Whether the repaints hand work to other threads shows in
//   strace -f -c -e trace=futex bench/bench_puzzle --benchmark_filter=BM_Shuffle
#include "BuildSettings.h"
#include "controls/PictureBox.h"
#include "puzzle/Plateau.h"
#include "puzzle/frmPuzzle1.h"
#include "runtime/Application.h"
#include "runtime/Files.h"
#include "runtime/MsgBox.h"
#include "runtime/Random.h"
#include "shell/Module1.h"
#include "support/Mouse.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
const QString kData = QStringLiteral(ORBALIS_SOURCE_DIR "/data");

QImage europe()
{
    return rt::loadPicture(kData + QStringLiteral("\\Physique\\Europe physique.gif"))
        .convertToFormat(QImage::Format_RGB32);
}

// The 81 pieces cut and painted, then the cut's own shuffle (150 moves, the
// board not on screen, so no repaint is counted here).
void BM_CutPicture81(benchmark::State& state)
{
    QWidget client;
    client.resize(1920, 1080);
    Module2::Plateau plateau;
    Module2::creerPlateau(plateau, &client);
    plateau.Image1 = europe();
    Module2::GridCols = 9;
    Module2::GridRows = 9;
    rt::seedRandom(1);
    for (auto _ : state) {
        Module2::HidePieces(plateau);
        Module2::CutPicture(plateau);
    }
}
BENCHMARK(BM_CutPicture81)->Unit(benchmark::kMillisecond);

using testsupport::mouse;

// The real window on a 1920 x 1080 screen with a grid of 9 x 9 or 4 x 4
// pieces, all shown; a piece in the middle of the pile is taken and moved
// 6 pixels back and forth. Each step: the move event, the piece following, and
// the repaint of the window up to the screen's buffer.
void BM_DragStep(benchmark::State& state)
{
    const int option = int(state.range(0));
    Module1::Chemin = kData;
    rt::setMsgBoxResponder([](const rt::MsgBoxRequest&) { return int(rt::vbYes); });
    frmPuzzle1& puzzle = rt::frm<frmPuzzle1>();
    puzzle.Show();
    puzzle.Op[std::size_t(option)]->trigger();
    QCoreApplication::processEvents();
    PictureBox* piece = puzzle.Plateau.Picture1[std::size_t(Module2::GridCols * Module2::GridRows / 2)];
    piece->setLeft(puzzle.ScaleWidth() / 2.0);
    piece->setTop(puzzle.ScaleHeight() / 2.0);
    const QPointF at(20, 20);
    mouse(piece, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    double step = 6;
    for (auto _ : state) {
        mouse(piece, QEvent::MouseMove, at + QPointF(step, step / 2), Qt::NoButton, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        step = -step;
    }
    mouse(piece, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    puzzle.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_DragStep)->Arg(6)->Arg(0)->ArgName("option")->Unit(benchmark::kMicrosecond);

// The window opened from nothing (full screen, Europe cut into 4 x 5 and the
// cut's shuffle of 150 moves with their repaints) and unloaded again, each
// timed on its own; BM_Shuffle gives the shuffle's share of the opening.
void BM_OpenClose(benchmark::State& state)
{
    Module1::Chemin = kData;
    double open = 0, close = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        frmPuzzle1& puzzle = rt::frm<frmPuzzle1>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const double o = double(t.nsecsElapsed()) / 1e9;
        t.restart();
        puzzle.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double c = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(o + c);
        open += o;
        close += c;
    }
    state.counters["open_ms"] = benchmark::Counter(open * 1e3 / double(state.iterations()));
    state.counters["close_ms"] = benchmark::Counter(close * 1e3 / double(state.iterations()));
}
BENCHMARK(BM_OpenClose)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// "&Mélanger": 150 moves, the events run and the board repainted before each.
void BM_Shuffle(benchmark::State& state)
{
    Module1::Chemin = kData;
    frmPuzzle1& puzzle = rt::frm<frmPuzzle1>();
    QCoreApplication::processEvents();
    for (auto _ : state)
        puzzle.mnuShuffle->trigger();
    puzzle.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_Shuffle)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    // A full-HD screen of its own; with ORBALIS_BENCH_SCALE=4, a 3840 x 2160
    // one drawn at that scale; or the size given first.
    int width = 0, height = 0;
    if (argc > 1 && std::strncmp(argv[1], "--screen=", 9) == 0) {
        if (std::sscanf(argv[1] + 9, "%dx%d", &width, &height) != 2 || width < 640 || height < 480) {
            std::fprintf(stderr, "bench_puzzle: --screen=WIDTHxHEIGHT, at least 640x480\n");
            return 2;
        }
        for (int i = 2; i < argc; ++i)
            argv[i - 1] = argv[i];
        argv[--argc] = nullptr;
    }
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("ecran.json"));
    QFile f(config);
    const QByteArray scale = qgetenv("ORBALIS_BENCH_SCALE");
    const bool big = !scale.isEmpty() && scale != "1";
    if (big)
        qputenv("QT_SCALE_FACTOR", scale);
    if (width == 0) {
        width = big ? 3840 : 1920;
        height = big ? 2160 : 1080;
    }
    if (f.open(QIODevice::WriteOnly))
        f.write(
            QStringLiteral(R"({"screens":[{"name":"S","x":0,"y":0,"width":%1,"height":%2,"logicalDpi":96,"dpr":1}]})")
                .arg(width)
                .arg(height)
                .toLatin1());
    f.close();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    rt::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
