// SPDX-License-Identifier: GPL-2.0-or-later
// Where a state's map opens when no side of the screen has room for it, the
// work of a click on a state: reading what can be clicked on the map screen
// and the menu from their layers, and choosing the place on the screen that
// hides the least of it (1024 x 768, and 960 x 540 for full HD at scale 2).
#include "BuildSettings.h"
#include "maps/CarteEurope.h"
#include "maps/Placement.h"
#include "runtime/Application.h"
#include "runtime/Form.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"

#include <benchmark/benchmark.h>

namespace {
const QString kData = QStringLiteral(ORBALIS_SOURCE_DIR "/data");

struct Ecrans {
    frmCrtPolitique* carte;
    frmSommaire* menu;
};

Ecrans ecrans()
{
    Module1::Chemin = kData;
    frmSommaire& menu = rt::frm<frmSommaire>();
    frmCrtPolitique& carte = rt::frm<frmCrtPolitique>();
    carte.Show();
    return {&carte, &menu};
}

void BM_ReadClickable(benchmark::State& state)
{
    const Ecrans e = ecrans();
    for (auto _ : state) {
        maps::Cibles c = maps::cibles(e.carte);
        const maps::Cibles m = maps::cibles(e.menu);
        c.insert(c.end(), m.begin(), m.end());
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_ReadClickable)->Unit(benchmark::kMillisecond);

void BM_ChoosePlace(benchmark::State& state)
{
    const Ecrans e = ecrans();
    const QRect ecran(0, 0, int(state.range(0)), int(state.range(1)));
    const QRect voisin(QPoint((ecran.width() - 640) / 2, (ecran.height() - 480) / 2), QSize(640, 480));
    maps::Cibles tout;
    for (const QWidget* f : {static_cast<const QWidget*>(e.carte), static_cast<const QWidget*>(e.menu)})
        for (const QRegion& r : maps::cibles(f))
            tout.push_back(r.translated(voisin.topLeft()));
    for (auto _ : state)
        benchmark::DoNotOptimize(maps::positionACote(QSize(640, 480), voisin, ecran, tout));
}
BENCHMARK(BM_ChoosePlace)->Args({1024, 768})->Args({960, 540})->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    rt::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
