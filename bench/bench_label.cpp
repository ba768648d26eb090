// SPDX-License-Identifier: GPL-2.0-or-later
// Laying out and drawing a label caption of 5,000 characters, as the euro
// and credits text windows show them (redrawn on every scroll tick).
#include "controls/FXLabel.h"
#include "controls/TextLayout.h"
#include "runtime/Application.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {
QString caption5000()
{
    QString t;
    int i = 0;
    while (t.size() < 5000)
        t += QStringLiteral("Paragraphe %1 : l'euro est la monnaie unique de douze pays de l'Union européenne, "
                            "avec ses pièces et ses billets.\r\n")
                 .arg(++i);
    t.truncate(5000);
    return t;
}

void BM_WrappedTextHeight(benchmark::State& state)
{
    const QString text = caption5000();
    const QFont font = controls::textSizeFont(12);
    for (auto _ : state)
        benchmark::DoNotOptimize(controls::wrappedTextHeight(text, font, 580));
}
BENCHMARK(BM_WrappedTextHeight)->Unit(benchmark::kMicrosecond);

void BM_PaintScrolledLabel(benchmark::State& state)
{
    FXLabel label;
    label.resize(580, 480);
    QImage back(580, 480, QImage::Format_RGB32);
    back.fill(QColor(0x1D, 0x5F, 0xC4));
    label.setBackPicture(back);
    label.setForeColor(65535);
    label.setTextStyle(state.range(0));
    label.setCaption(caption5000());
    QImage target(580, 480, QImage::Format_ARGB32_Premultiplied);
    int offset = 0;
    for (auto _ : state) {
        label.setScrollOffset(rt::Integer(-(offset++ % 850)));
        label.render(&target);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintScrolledLabel)->Arg(0)->Arg(7)->ArgName("text_style")->Unit(benchmark::kMicrosecond);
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
