// SPDX-License-Identifier: GPL-2.0-or-later
// Hot-spot hit test on a map like the country maps (fifteen states with
// jagged coasts of several hundred points and islands), reading such a map,
// and repainting a 640×480 hot-spot layer with a lit, glowing spot.
#include "controls/FXShape.h"
#include "controls/HotSpotMap.h"
#include "runtime/Files.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QThread>
#include <benchmark/benchmark.h>

#include "BuildSettings.h"
#include <cmath>

namespace {
// Fifteen states on a 5 × 3 grid of 128 × 160 cells. Each mainland is a
// jagged, deeply concave ring of 480 points; each state has two islands of
// 72 points off its coast.
QByteArray syntheticMap()
{
    QByteArray t = "hotspots 1\nsize 640 480\n";
    QRandomGenerator gen(2002);
    for (int s = 0; s < 15; ++s) {
        const double cx = 64 + (s % 5) * 128, cy = 80 + (s / 5) * 160;
        t += "spot " + QByteArray::number(s) + " Etat\npoly";
        const int n = 480;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const double r = 38 + 14 * std::sin(5 * a) + 6 * std::sin(17 * a) + gen.bounded(4.0);
            t += ' ' + QByteArray::number(cx + r * std::cos(a), 'f', 1) + ',' +
                 QByteArray::number(cy + 1.3 * r * std::sin(a), 'f', 1);
        }
        t += '\n';
        for (int k = 0; k < 2; ++k) {
            const double ix = cx + (k ? 50 : -50), iy = cy + 62;
            t += "poly";
            for (int i = 0; i < 72; ++i) {
                const double a = 2 * M_PI * i / 72;
                const double r = 7 + 2 * std::sin(3 * a);
                t += ' ' + QByteArray::number(ix + r * std::cos(a), 'f', 1) + ',' +
                     QByteArray::number(iy + r * std::sin(a), 'f', 1);
            }
            t += '\n';
        }
    }
    return t;
}

// What a widget is painted into, at the screen's resolution (run with
// QT_SCALE_FACTOR=4 for the figures at scale 4).
QImage targetFor(const QWidget& w)
{
    const double dpr = w.devicePixelRatioF();
    QImage target((QSizeF(w.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(dpr);
    return target;
}

controls::HotSpotMap parsedMap()
{
    controls::HotSpotMap map;
    QString error;
    if (!map.parse(syntheticMap(), &error))
        qFatal("synthetic map: %s", qPrintable(error));
    return map;
}

void BM_HitTest(benchmark::State& state)
{
    const controls::HotSpotMap map = parsedMap();
    QRandomGenerator gen(7);
    std::vector<QPointF> points(4096);
    for (QPointF& p : points)
        p = QPointF(gen.bounded(680.0) - 20, gen.bounded(520.0) - 20);
    std::size_t i = 0;
    int inside = 0;
    for (auto _ : state) {
        const int h = map.hit(points[i++ & 4095]);
        inside += h >= 0;
        benchmark::DoNotOptimize(h);
    }
    state.counters["in_a_spot"] = benchmark::Counter(double(inside) / double(state.iterations()));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kNanosecond);

// The worst case: a point inside the last state's bounds, so every ring of
// the last spot is tested.
void BM_HitTestLastState(benchmark::State& state)
{
    const controls::HotSpotMap map = parsedMap();
    const QPointF p(64 + 4 * 128, 80 + 2 * 160);
    for (auto _ : state)
        benchmark::DoNotOptimize(map.hit(p));
}
BENCHMARK(BM_HitTestLastState)->Unit(benchmark::kNanosecond);

void BM_ParseMap(benchmark::State& state)
{
    const QByteArray text = syntheticMap();
    for (auto _ : state) {
        controls::HotSpotMap map;
        benchmark::DoNotOptimize(map.parse(text, nullptr));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_ParseMap)->Unit(benchmark::kMicrosecond);

void BM_RepaintLitLayer(benchmark::State& state)
{
    const bool withPicture = state.range(0) != 0;
    FXShape layer;
    layer.resize(640, 480);
    layer.setHotSpotMap(parsedMap());
    if (withPicture) {
        QImage highlight(640, 480, QImage::Format_RGB32);
        highlight.fill(QColor(0xFF, 0xCC, 0x00));
        layer.setPicture(highlight);
    }
    layer.setHotSpotLit(7);
    layer.setHotSpotEffect(rt::Long(state.range(1)));
    QImage target = targetFor(layer);
    for (auto _ : state) {
        target.fill(Qt::transparent);
        layer.render(&target);
        benchmark::ClobberMemory();
    }
}
// The menu's random lighting: a different spot lit before every repaint.
void BM_RelightAndRepaint(benchmark::State& state)
{
    FXShape layer;
    layer.resize(640, 480);
    layer.setHotSpotMap(parsedMap());
    QImage highlight(640, 480, QImage::Format_RGB32);
    highlight.fill(QColor(0xFF, 0xCC, 0x00));
    layer.setPicture(highlight);
    layer.setHotSpotEffect(rt::Long(state.range(0)));
    QImage target = targetFor(layer);
    int lit = 0;
    for (auto _ : state) {
        layer.setHotSpotLit(rt::Integer(lit++ % 15));
        target.fill(Qt::transparent);
        layer.render(&target);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RelightAndRepaint)->Arg(0)->Arg(20)->ArgName("effect")->Unit(benchmark::kMicrosecond);

// The menu's own map and pictures: a tile lit for the first time (its lit
// picture drawn) and lit again (copied), with the glow of effect 20.
void BM_MenuTileLight(benchmark::State& state)
{
    const bool first = state.range(0) != 0;
    const QString data = QStringLiteral(ORBALIS_SOURCE_DIR "/data");
    const controls::HotSpotMap map = controls::HotSpotMap::load(data + QStringLiteral("/Hspot/Hspot.HSP"));
    FXShape layer;
    layer.resize(map.size());
    layer.setHotSpotMap(map);
    layer.setPicture(rt::loadPicture(data + QStringLiteral("/Sommaire/sommaire2.gif")));  // its twin at 1.5 and more
    layer.setHotSpotEffect(20);
    QImage target = targetFor(layer);
    int lit = 0;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            layer.setHotSpotMap(map);  // forgets the spots drawn
            state.ResumeTiming();
        }
        layer.setHotSpotLit(rt::Integer(lit++ % map.count()));
        layer.render(&target);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MenuTileLight)->Arg(1)->Arg(0)->ArgName("first")->Unit(benchmark::kMicrosecond);

// The same first light as the menu has it: its tiles drawn ahead on their
// thread after the layer's first paint (with both effects, as the menu asks;
// at a scale of 1 nothing is drawn ahead, and this is the first light above).
void BM_MenuTileFirstLightAhead(benchmark::State& state)
{
    const QString data = QStringLiteral(ORBALIS_SOURCE_DIR "/data");
    const controls::HotSpotMap map = controls::HotSpotMap::load(data + QStringLiteral("/Hspot/Hspot.HSP"));
    FXShape layer;
    layer.resize(map.size());
    layer.setHotSpotMap(map);
    layer.setPicture(rt::loadPicture(data + QStringLiteral("/Sommaire/sommaire2.gif")));
    layer.setLitAhead({FXShape::HotSpotEffectPlain, FXShape::HotSpotEffectGlow});
    layer.setHotSpotEffect(20);
    QImage target = targetFor(layer);
    int lit = 0;
    int ahead = 0;
    for (auto _ : state) {
        if (lit % map.count() == 0) {
            state.PauseTiming();
            layer.setHotSpotMap(map);  // forgets the spots drawn
            layer.setHotSpotLit(rt::Integer(map.count()));
            layer.render(&target);  // the first paint, nothing lit: the drawing ahead starts
            while (!layer.litAheadFinished())
                QThread::usleep(200);
            ahead += layer.litSpotsReadyAhead();
            state.ResumeTiming();
        }
        layer.setHotSpotLit(rt::Integer(lit++ % map.count()));
        layer.render(&target);
        benchmark::ClobberMemory();
    }
    state.counters["ready_ahead"] = benchmark::Counter(double(ahead) / double((lit + map.count() - 1) / map.count()));
}
BENCHMARK(BM_MenuTileFirstLightAhead)->Unit(benchmark::kMicrosecond);

// A damaged or hostile map: two spots of long combs lit in turn, each spot
// lit for the first time (its lit picture drawn afresh every iteration).
void BM_RelightComb(benchmark::State& state)
{
    QByteArray text = "hotspots 1\nsize 640 480\n";
    for (int s = 0; s < 2; ++s) {
        text += "spot " + QByteArray::number(s) + "\npoly";
        for (int i = 0; i < int(state.range(0)); ++i)
            text += ' ' + QByteArray::number(20 + s * 300 + i * 280 / int(state.range(0))) + ',' +
                    QByteArray::number(i % 2 ? 40 : 440);
        text += '\n';
    }
    controls::HotSpotMap map;
    map.parse(text, nullptr);
    FXShape layer;
    layer.resize(640, 480);
    layer.setHotSpotMap(map);
    layer.setHotSpotEffect(rt::Long(state.range(1)));
    QImage target = targetFor(layer);
    int lit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        layer.setHotSpotMap(map);  // forgets the spots drawn
        target.fill(Qt::transparent);
        state.ResumeTiming();
        layer.setHotSpotLit(rt::Integer(lit++ % 2));
        layer.render(&target);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RelightComb)
    ->ArgsProduct({{1000, 4000}, {0, 20}})
    ->ArgNames({"points", "effect"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RepaintLitLayer)
    ->ArgsProduct({{0, 1}, {0, 20}})
    ->ArgNames({"highlight_picture", "effect"})
    ->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
