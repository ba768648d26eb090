// SPDX-License-Identifier: GPL-2.0-or-later
// Opening each screen of the menu, beside a bare second window: in one
// program on an X screen, each round opens every screen as its menu hot spot
// does and, in turn with it, a plain 640×480 window showing one GIF. Two
// figures a screen: to its first frame painted (the window and its controls),
// and to the moment it is still (the last paint before 300 ms without one:
// the screens' opening effects are counted there). The puzzle's shuffle is an
// animation of 150 moves: its first frame is what the child waits for.
//
//   bench_screens                 the benchmark (Google Benchmark options apply)
//   bench_screens --screen=NAME   only that screen (its class, frmQuiz...), for a profiler
//
// Everything is drawn at the scale the program would choose on the X screen
// (bench/screens/run.sh takes its size).
//
// Needs an X display: run it through bench/screens/run.sh, which starts Xvfb.
#include "app/Demarrer.h"
#include "app/Registre.h"
#include "runtime/Application.h"
#include "runtime/DisplayScale.h"
#include "runtime/Form.h"
#include "shell/Ecrans.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"

#include "BuildSettings.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <vector>

namespace {
const QString kData = QStringLiteral(ORBALIS_SOURCE_DIR "/data");
QByteArray gOnly;  // --screen: the one screen opened, or every one
constexpr int kStillMs = 300;
constexpr int kGiveUpMs = 8000;

// Watches one window's paints: when the first frame is done, and the last.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void watch(QWidget* window) { window_ = window; }
    // Any window of that class: the screen's window does not exist before
    // its opening, which may paint already (the puzzle's shuffle does).
    void watch(const QMetaObject* kind) { kind_ = kind; }
    double first = -1;  // ms
    double last = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        QWidget* w = static_cast<QWidget*>(o)->window();
        if (w != window_ && !(kind_ && w->metaObject()->inherits(kind_)))
            return false;
        // Stamped once the paint under way (the window's and its children's) is done.
        QTimer::singleShot(0, this, [this] {
            last = double(clock_.nsecsElapsed()) / 1e6;
            if (first < 0)
                first = last;
        });
        return false;
    }

private:
    const QElapsedTimer& clock_;
    QWidget* window_ = nullptr;
    const QMetaObject* kind_ = nullptr;
};

// Lets events run until the watched window is still: painted, then no paint
// for kStillMs.
void waitStill(PaintWatch& watch, const QElapsedTimer& clock)
{
    while (clock.elapsed() < kGiveUpMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (watch.first >= 0 && double(clock.nsecsElapsed()) / 1e6 - watch.last > kStillMs)
            return;
    }
}

class BareWindow : public QWidget {
public:
    BareWindow() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setFixedSize(640, 480);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, picture);
    }
};

struct Figures {
    std::vector<double> first, still;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void openAll(benchmark::State& state)
{
    std::map<std::string, Figures> screens;
    Figures bare;
    frmSommaire& menu = rt::frm<frmSommaire>();
    app::AnticiperPourLesEcrans(menu);  // as the program's start does
    menu.Show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QElapsedTimer round;
        round.start();
        for (const Ecrans::Ecran& e : app::ecrans()) {
            if (!gOnly.isEmpty() && gOnly != e.classe->className())
                continue;
            {
                // The reference: a second window, its picture read and shown.
                QElapsedTimer clock;
                PaintWatch watch(clock);
                clock.start();
                BareWindow w;
                w.picture = QImage(kData + QStringLiteral("/Union/Fond.gif"));
                watch.watch(&w);
                w.show();
                waitStill(watch, clock);
                bare.first.push_back(watch.first);
                bare.still.push_back(watch.last);
            }
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            PaintWatch watch(clock);
            watch.watch(e.classe);
            clock.start();
            // What the menu's click does after its sound: the screen shown,
            // the menu hidden.
            e.ouvrir();
            menu.hide();
            waitStill(watch, clock);
            screens[e.nom()].first.push_back(watch.first);
            screens[e.nom()].still.push_back(watch.last);
            e.fermer();
            rt::frm<frmSommaire>().Show();
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(double(round.elapsed()) / 1000.0);
    }
    const double bareFirst = median(bare.first);
    const double bareStill = median(bare.still);
    state.counters["bare_first_ms"] = bareFirst;
    for (const auto& [name, f] : screens) {
        const double first = median(f.first);
        const double still = median(f.still);
        state.counters[name + "_first_ms"] = first;
        std::printf("%-16s first frame %6.1f ms (%.2f× the bare window's %.1f ms), still %7.1f ms\n", name.c_str(),
                    first, first / bareFirst, bareFirst, still);
    }
    std::printf("bare second window: first frame %.1f ms, still %.1f ms (medians of %zu)\n", bareFirst, bareStill,
                bare.first.size());
}
BENCHMARK(openAll)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    // The scale the program would choose on this screen, for the screens and
    // the bare window alike.
    rt::displayscale::applyBeforeToolkit();
    rt::Application app(argc, argv);
    rt::displayscale::toolkitStarted();
    Module1::Chemin = kData;
    Ecrans::inscrire(app::ecrans());
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--screen="))
            gOnly = QByteArray(argv[i]).mid(9);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
