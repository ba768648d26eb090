// SPDX-License-Identifier: GPL-2.0-or-later
// Memory over a whole visit: the real program started once on a virtual X
// screen of its own, each of the twelve screens opened from the menu, used a
// little the way a child would, and closed back to the menu. The program's
// resident memory (VmRSS) and its peak (VmHWM) are read from the kernel after
// each screen, and the peak is set back to the current size for the next one
// (clear_refs), so each screen's own peak is seen; the visit's peak is the
// largest of them. Beside it, in the same run, the peak of the bare Qt window
// (bench_startup --bare-window).
//
//   bench_visit                   the benchmark (Google Benchmark options apply)
//   bench_visit --steps           one visit, the figures after each screen
//   bench_visit --steps FILE      the same, and the program's mappings at the
//                                 end of the visit (/proc/<pid>/smaps) in FILE,
//                                 after each screen in FILE.0 (the menu), FILE.1...
//   bench_visit --alone           each screen alone: the program started
//                                 afresh for each, the menu, that screen
//   bench_visit --screen 1920x1080 ...   on a virtual screen of that size
//                                 (1024 x 768 without it); first, before the rest
//
// Needs Xvfb and xdotool (the virtual screen is started here); run it through
// bench/memory/visit.sh.
#include "anthem/BoutonBascule.h"
#include "anthem/frmMusic.h"
#include "app/Registre.h"
#include "controls/FXShape.h"
#include "controls/HotSpotMap.h"
#include "controls/ImageList.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "euro/frmEuro.h"
#include "quiz/frmQuiz.h"
#include "readers/Lecteurs.h"
#include "runtime/Application.h"
#include "runtime/DisplayScale.h"
#include "runtime/Files.h"
#include "shell/Module1.h"
#include "support/VirtualScreen.h"

#include "BuildSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {
const QString kData = QStringLiteral(ORBALIS_SOURCE_DIR "/data");
const QPoint kLayer(120, 49);  // the menu's hot-spot layer
const int kWait = 20000;

// KiB of one field of /proc/<pid>/status.
long statusKiB(qint64 pid, const char* field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    return -1;
}

struct Step {
    QString name;
    double rssMiB, peakMiB;
    double anonMiB, fileMiB, shmemMiB;  // what the resident memory is, after
};

// Where the screens' controls lie, from the screens' own layouts.
struct Layouts {
    QPoint toolbar7, toolbar16;                                        // costumes and table
    QPoint euroLevel2, euroFrance, euroSolution, euroRhyme, euroBack;  // the euro screen's toolbar
    QPoint anthemToggle, anthemBack;
    QPoint quizFlag, quizAnswer, quizBack;
    QPoint ecole;

    Layouts()
    {
        Module1::Chemin = kData;
        {
            ImageList images;
            Lecteurs::remplirDrapeaux(&images);
            Toolbar bar;
            bar.setImageList(&images);
            Lecteurs::ajouterBoutons(&bar);
            bar.setGeometry(0, 0, 640, 50);
            toolbar7 = bar.buttonRect(7).center();
            toolbar16 = bar.buttonRect(16).center();
        }
        {
            frmEuro euro;
            auto button = [&](int i) {
                return euro.Bouton->geometry().topLeft() + euro.Bouton->buttonRect(i).center();
            };
            euroLevel2 = button(frmEuro::kNiveau1 + 1);
            euroFrance = button(7);
            euroSolution = button(frmEuro::kSolution);
            euroRhyme = button(frmEuro::kComptine);
            euroBack = button(24);
        }
        {
            frmMusic music;
            anthemToggle = music.Check1->geometry().center();
            anthemBack = music.FXShape1->geometry().center();
        }
        {
            frmQuiz quiz;
            quiz.resize(640, 480);
            quizFlag = quiz.Bouton->mapTo(&quiz, quiz.Bouton->buttonRect(4).center());
            quizAnswer = quiz.LblReponse[1]->geometry().center();
            quizBack = quiz.FXShape2->geometry().center();
        }
        // The school's layer is 374 by 434 pixels, its map stretched to it.
        const controls::HotSpotMap map = controls::HotSpotMap::load(kData + QStringLiteral("\\Hspot\\Hspotecole.hsp"));
        const QPointF tableau = map.spot(5).bounds.center();
        ecole = QPoint(16, 14) +
                QPoint(int(tableau.x() * 374 / map.size().width()), int(tableau.y() * 434 / map.size().height()));
    }
};

// Each state's capital in a map's layer, by hot spot, as the geography
// generator placed it.
QList<QPoint> capitales(const QString& carte)
{
    QList<QPoint> out(15);
    QFile f(QStringLiteral(ORBALIS_SOURCE_DIR "/content/geo/capitals-") + carte + QStringLiteral(".txt"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QList<QByteArray> t = line.simplified().split(' ');
            if (t.size() >= 4 && !line.startsWith('#') && t[0].toInt() >= 0 && t[0].toInt() < 15)
                out[t[0].toInt()] = QPointF(t[t.size() - 2].toDouble(), t[t.size() - 1].toDouble()).toPoint();
        }
    return out;
}

class Visit {
public:
    // scale: the one the program draws at on that screen; the layouts are
    // of the design, the clicks on the screen.
    Visit(e2e::VirtualScreen& x, const Layouts& l, double scale) : x_(x), l_(l), scale_(scale) { }
    // Where the program's mappings are copied at the end of the visit.
    void keepMappings(const QString& path) { smapsTo_ = path; }
    // Only the screen of that rank is visited, right after the start.
    void only(int screen) { only_ = screen; }
    // How many screens a whole visit has (known once a visit has run).
    int screens() const { return screens_; }

    // One whole visit; false (with a reason on stderr) when a screen did not
    // open or close as it should.
    bool run(std::vector<Step>& steps)
    {
        QProcess app;
        auto end = qScopeGuard([&] { e2e::end(app); });
        if (!x_.launch(app))
            return fail("the program did not start");
        pid_ = app.processId();
        menu_ = x_.waitFor(QStringLiteral("^Orbalis$"), kWait);
        if (menu_.isEmpty())
            return fail("the menu did not appear");
        m_ = x_.geometryOf(menu_);
        QThread::msleep(1000);
        const controls::HotSpotMap map = controls::HotSpotMap::load(kData + QStringLiteral("\\Hspot\\Hspot.HSP"));
        tiles_.assign(app::ecrans().size(), QPoint());
        for (int h = 0; h < int(tiles_.size()); ++h)
            tiles_[std::size_t(h)] = on(m_, QPointF(kLayer) + map.spot(h).bounds.center());
        note(steps, QStringLiteral("menu"));

        const std::vector<std::pair<const char*, std::function<bool()>>> screens = {
            {"0 parlement", [&] { return reader(0, QPoint(59, 109), QPoint(602, 447), QPoint(300, 90)); }},
            {"1+11 maps", [&] { return maps(); }},
            {"2 puzzle", [&] { return puzzle(); }},
            {"3 euro", [&] { return euro(); }},
            {"4 ecole", [&] { return reader(4, l_.ecole, QPoint(609, 451), l_.ecole); }},
            {"5 fiche", [&] { return fiche(); }},
            {"6 mode", [&] { return reader(6, l_.toolbar7, l_.toolbar16); }},
            {"7 union", [&] { return reader(7, QPoint(154, 91), QPoint(29, 450)); }},
            {"8 anthem", [&] { return anthem(); }},
            {"9 table", [&] { return reader(9, l_.toolbar7, l_.toolbar16); }},
            {"10 quiz", [&] { return quiz(); }},
        };
        screens_ = int(screens.size());
        for (int i = 0; i < screens_; ++i) {
            const auto& [name, visit] = screens[std::size_t(i)];
            if (only_ >= 0 && i != only_)
                continue;
            if (!visit())
                return fail(QStringLiteral("%1: did not go as planned").arg(QString::fromLatin1(name)));
            if (app.state() != QProcess::Running)
                return fail(QStringLiteral("%1: the program ended").arg(QString::fromLatin1(name)));
            note(steps, QString::fromLatin1(name));
        }
        writeMappings();
        return true;
    }

private:
    bool fail(const QString& why)
    {
        std::fprintf(stderr, "bench_visit: %s\n", qPrintable(why));
        return false;
    }

    // The program's mappings now, after the step of that rank (the end of
    // the visit without one).
    void writeMappings(int step = -1) const
    {
        if (smapsTo_.isEmpty())
            return;
        QFile in(QStringLiteral("/proc/%1/smaps").arg(pid_));
        QFile out(step < 0 ? smapsTo_ : QStringLiteral("%1.%2").arg(smapsTo_).arg(step));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    }

    void note(std::vector<Step>& steps, const QString& name)
    {
        writeMappings(int(steps.size()));
        steps.push_back({name, statusKiB(pid_, "VmRSS") / 1024.0, statusKiB(pid_, "VmHWM") / 1024.0,
                         statusKiB(pid_, "RssAnon") / 1024.0, statusKiB(pid_, "RssFile") / 1024.0,
                         statusKiB(pid_, "RssShmem") / 1024.0});
        QFile reset(QStringLiteral("/proc/%1/clear_refs").arg(pid_));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");  // the peak starts again from the current size
    }

    // The program's visible window other than the menu (and than the ones
    // given), waiting for it; its place, or an empty rectangle.
    QRect other(const QStringList& except = {})
    {
        QElapsedTimer t;
        t.start();
        do {
            for (const QString& w : x_.windowsOf(pid_))
                if (w != menu_ && !except.contains(w)) {
                    last_ = w;
                    return x_.geometryOf(w);
                }
            QThread::msleep(100);
        } while (t.elapsed() < kWait);
        return {};
    }

    bool gone(const QString& window)
    {
        QElapsedTimer t;
        t.start();
        while (x_.windowsOf(pid_).contains(window)) {
            if (t.elapsed() > kWait)
                return false;
            QThread::msleep(100);
        }
        return true;
    }

    // Back on the menu: it is shown again.
    bool menuBack()
    {
        QElapsedTimer t;
        t.start();
        while (!x_.windowsOf(pid_).contains(menu_)) {
            if (t.elapsed() > kWait)
                return false;
            QThread::msleep(100);
        }
        QThread::msleep(500);
        return true;
    }

    // A point of a window's design on the screen, and a distance of the
    // design in the screen's pixels.
    QPoint on(const QRect& window, QPointF design) const { return window.topLeft() + d(design); }
    QPoint d(QPointF design) const { return QPoint(qRound(design.x() * scale_), qRound(design.y() * scale_)); }

    void click(QPoint p) { x_.clickAt(p); }
    void open(int h)
    {
        x_.pointer(tiles_[std::size_t(h)] - d(QPoint(6, 0)));
        click(tiles_[std::size_t(h)]);
    }
    void moveThrough(QPoint from, QPoint to)
    {
        for (int i = 0; i <= 6; ++i)
            x_.pointer(from + (to - from) * i / 6);
    }

    // A reading screen: a hover, a choice, a while to read, back.
    bool reader(int h, QPoint choice, QPoint back, QPoint hover = QPoint(-1, -1))
    {
        open(h);
        const QRect r = other();
        if (r.isNull())
            return false;
        const QString w = last_;
        QThread::msleep(800);
        if (hover.x() >= 0)
            moveThrough(on(r, hover - QPoint(20, 10)), on(r, hover));
        click(on(r, choice));
        QThread::msleep(2500);
        click(on(r, back));
        return gone(w) && menuBack();
    }

    // The political map: France hovered and clicked (its own map opens), a
    // second state, back to the menu; then the physical map, where a click on
    // the state's map closes it, Spain opened and closed, back.
    bool maps()
    {
        open(1);
        const QString politique = x_.waitFor(QStringLiteral("^Carte politique de l'Europe$"), kWait);
        if (politique.isEmpty())
            return false;
        const QRect p = x_.geometryOf(politique);
        QThread::msleep(800);
        const QList<QPoint> caps = capitales(QStringLiteral("politique"));
        const QPoint paris = on(p, QPoint(-1, 0) + caps[0]);
        moveThrough(paris - d(QPoint(40, 20)), paris);
        QThread::msleep(500);
        click(paris);
        const QString carte = x_.waitFor(QStringLiteral("^Carte$"), kWait);
        if (carte.isEmpty())
            return false;
        const QRect c = x_.geometryOf(carte);
        QThread::msleep(800);
        for (int h = 1; h < 15; ++h) {
            const QPoint at = on(p, QPoint(-1, 0) + caps[h]);
            const QPoint margin = d(QPoint(8, 8));
            if (!c.adjusted(-margin.x(), -margin.y(), margin.x(), margin.y()).contains(at)) {
                x_.pointer(at - d(QPoint(4, 4)));
                click(at);
                break;
            }
        }
        QThread::msleep(1000);
        click(on(p, QPoint(590 + 16, 438 + 15)));
        if (!gone(politique) || !menuBack())
            return false;

        // The state's map stays over the menu; on a larger screen it may lie
        // over the physical map's tile: a click on it closes it first.
        if (x_.windowsOf(pid_).contains(carte) && x_.geometryOf(carte).contains(tiles_[11])) {
            click(x_.geometryOf(carte).center());
            if (!gone(carte))
                return fail(QStringLiteral("maps: the state's map stayed"));
        }
        const bool carteRestee = x_.windowsOf(pid_).contains(carte);
        open(11);
        const QString physique = x_.waitFor(QStringLiteral("^Carte physique de l'Europe$"), kWait);
        if (physique.isEmpty())
            return false;
        const QRect ph = x_.geometryOf(physique);
        QThread::msleep(800);
        if (carteRestee)
            click(c.intersected(ph).center());
        if (!gone(carte))
            return false;
        const QPoint madrid = on(ph, capitales(QStringLiteral("physique"))[12]);
        moveThrough(madrid - d(QPoint(30, 30)), madrid);
        click(madrid);
        const QString carte2 = x_.waitFor(QStringLiteral("^Carte$"), kWait);
        if (carte2.isEmpty())
            return false;
        QThread::msleep(1000);
        click(x_.geometryOf(carte2).intersected(ph).center());
        if (!gone(carte2))
            return false;
        click(on(ph, QPoint(592 + 16, 439 + 15)));
        return gone(physique) && menuBack();
    }

    // Shuffled on opening; shuffled again from its menu, a few pieces dragged
    // across the board, back with "&Retour".
    bool puzzle()
    {
        open(2);
        const QString w = x_.waitFor(QStringLiteral("^Puzzle$"), kWait);
        if (w.isEmpty())
            return false;
        QThread::msleep(2000);
        x_.key(w, QStringLiteral("alt+m"));
        QThread::msleep(2000);
        const QRect board = x_.geometryOf(w);
        for (const QPoint& at : {QPoint(300, 300), QPoint(600, 400), QPoint(800, 200)}) {
            // The same share of the board at every scale (it fills the screen).
            const QPoint grip = board.topLeft() + QPoint(at.x() * board.width() / 1024, at.y() * board.height() / 768);
            x_.pointer(grip);
            x_.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
            moveThrough(grip, grip + d(QPoint(-120, 90)));
            x_.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
            QThread::msleep(300);
        }
        x_.key(w, QStringLiteral("alt+r"));
        return gone(w) && menuBack();
    }

    // The rhyme played a while, level 2, France, the solution asked for and
    // shown, back with "Oui".
    bool euro()
    {
        open(3);
        const QString w = x_.waitFor(QStringLiteral("^L'euro$"), kWait);
        if (w.isEmpty())
            return false;
        const QRect r = x_.geometryOf(w);
        QThread::msleep(1500);
        click(on(r, l_.euroRhyme));
        QThread::msleep(5000);
        click(on(r, l_.euroRhyme));
        QThread::msleep(500);
        click(on(r, l_.euroLevel2));
        click(on(r, l_.euroFrance));
        QThread::msleep(1500);
        click(on(r, l_.euroSolution));
        const QString question = x_.waitFor(QStringLiteral("^Solution$"), kWait);
        if (question.isEmpty())
            return false;
        x_.key(question, QStringLiteral("alt+o"));
        if (!gone(question))
            return false;
        const QRect answer = other({w});
        if (answer.isNull())
            return false;
        const QString box = last_;
        QThread::msleep(800);
        x_.key(box, QStringLiteral("Return"));
        if (!gone(box))
            return false;
        click(on(r, l_.euroBack));
        const QRect closing = other({w});
        if (closing.isNull())
            return false;
        x_.key(last_, QStringLiteral("alt+o"));
        return gone(w) && menuBack();
    }

    // France from the list (its clip plays), its music played a while, back.
    bool fiche()
    {
        open(5);
        const QString w = x_.waitFor(QStringLiteral("^Carte d'identité des Pays de l'Union européenne$"), kWait);
        if (w.isEmpty())
            return false;
        const QRect f = x_.geometryOf(w);
        QThread::msleep(1500);
        click(on(f, QPoint(455 + 60, 13 + 10)));
        QThread::msleep(500);
        for (int i = 0; i < 6; ++i)
            x_.xdotool({QStringLiteral("key"), QStringLiteral("Down")});
        x_.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QThread::msleep(2000);
        click(on(f, QPoint(406 + 16, 10 + 16)));  // the music
        QThread::msleep(6000);
        click(on(f, QPoint(582 + 16, 434 + 15)));
        return gone(w) && menuBack();
    }

    // Played, the words followed a while, stopped, back.
    bool anthem()
    {
        open(8);
        const QRect r = other();
        if (r.isNull())
            return false;
        const QString w = last_;
        QThread::msleep(800);
        click(on(r, l_.anthemToggle));
        QThread::msleep(6000);
        click(on(r, l_.anthemToggle));
        QThread::msleep(500);
        click(on(r, l_.anthemBack));
        return gone(w) && menuBack();
    }

    // Denmark's flag, three answers, back.
    bool quiz()
    {
        open(10);
        const QString w = x_.waitFor(QStringLiteral("^Le Quiz de l'Union$"), kWait);
        if (w.isEmpty())
            return false;
        const QRect r = x_.geometryOf(w);
        QThread::msleep(1500);
        click(on(r, l_.quizFlag));
        for (int k = 0; k < 3; ++k) {
            QThread::msleep(2500);
            click(on(r, l_.quizAnswer));
        }
        QThread::msleep(2500);
        click(on(r, l_.quizBack));
        return gone(w) && menuBack();
    }

    e2e::VirtualScreen& x_;
    const Layouts& l_;
    double scale_ = 1;
    qint64 pid_ = 0;
    QString menu_, last_, smapsTo_;
    int only_ = -1, screens_ = 0;
    QRect m_;
    std::vector<QPoint> tiles_;  // the menu's tiles on the screen, one a screen
};

// The bare Qt window, shown for seconds; its peak memory in MiB.
double barePeak(e2e::VirtualScreen& x, int seconds)
{
    QProcess bare;
    bare.setProcessEnvironment(x.environment());
    bare.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bare.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup"),
               {QStringLiteral("--bare-window")});
    if (!bare.waitForStarted())
        return -1;
    QThread::sleep(seconds);
    const double peak = statusKiB(bare.processId(), "VmHWM") / 1024.0;
    e2e::end(bare);
    return peak;
}

e2e::VirtualScreen* gScreen = nullptr;
const Layouts* gLayouts = nullptr;
double gScale = 1;
std::vector<Step> gLast;

void BM_VisitEveryScreen(benchmark::State& state)
{
    double peak = 0, bare = 0;
    for (auto _ : state) {
        std::vector<Step> steps;
        Visit visit(*gScreen, *gLayouts, gScale);
        QElapsedTimer t;
        t.start();
        if (!visit.run(steps)) {
            state.SkipWithError("the visit did not go through");
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        for (const Step& s : steps)
            peak = std::max(peak, s.peakMiB);
        bare = std::max(bare, barePeak(*gScreen, 3));
        gLast = steps;
    }
    state.counters["peak_MiB"] = peak;
    state.counters["bare_peak_MiB"] = bare;
    state.counters["ratio"] = bare > 0 ? peak / bare : 0;
}
BENCHMARK(BM_VisitEveryScreen)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

void printSteps(const std::vector<Step>& steps)
{
    for (const Step& s : steps)
        std::printf("%-12s VmRSS after %6.1f MiB (anonymous %5.1f, files %5.1f, shared %5.1f)  peak on the screen "
                    "%6.1f MiB\n",
                    qPrintable(s.name), s.rssMiB, s.anonMiB, s.fileMiB, s.shmemMiB, s.peakMiB);
}
}

int main(int argc, char** argv)
{
    // The screen's size, given first: the full screen windows grow with it.
    QSize size(1024, 768);
    if (argc > 2 && std::strcmp(argv[1], "--screen") == 0) {
        const QList<QByteArray> wh = QByteArray(argv[2]).split('x');
        if (wh.size() != 2 || wh.at(0).toInt() < 640 || wh.at(1).toInt() < 480) {
            std::fprintf(stderr, "bench_visit: --screen WIDTHxHEIGHT, at least 640x480\n");
            return 2;
        }
        size = QSize(wh.at(0).toInt(), wh.at(1).toInt());
        for (int i = 3; i < argc; ++i)
            argv[i - 2] = argv[i];
        argc -= 2;
        argv[argc] = nullptr;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // this process only lays out the screens
    rt::Application app(argc, argv);
    // The program of this build: app/ beside this one's bench/.
    qputenv("ORBALIS_BUILD_DIR", QFile::encodeName(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..")));
    e2e::VirtualScreen screen(size);
    if (!e2e::missingTool({"Xvfb", "xdotool"}).isEmpty() || !screen.start()) {
        std::fprintf(stderr, "bench_visit needs Xvfb and xdotool\n");
        return 2;
    }
    const Layouts layouts;
    gScreen = &screen;
    gLayouts = &layouts;
    // The scale the program chooses on that screen (nothing else takes room on it).
    gScale = rt::displayscale::chooseScale(size);
    if (argc > 1 && std::strcmp(argv[1], "--steps") == 0) {
        std::vector<Step> steps;
        Visit visit(screen, layouts, gScale);
        if (argc > 2)
            visit.keepMappings(QString::fromLocal8Bit(argv[2]));
        if (!visit.run(steps))
            return 1;
        printSteps(steps);
        double peak = 0;
        for (const Step& s : steps)
            peak = std::max(peak, s.peakMiB);
        std::printf("visit's peak %.1f MiB; bare Qt window's peak %.1f MiB\n", peak, barePeak(screen, 3));
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--alone") == 0) {
        // Each screen's own peak, to set beside the visit's: the menu's
        // step is the same in every run, the first run's is shown.
        double largest = 0;
        int screens = 1;
        for (int i = 0; i < screens; ++i) {
            std::vector<Step> steps;
            Visit visit(screen, layouts, gScale);
            visit.only(i);
            if (!visit.run(steps))
                return 1;
            screens = visit.screens();
            if (i == 0)
                printSteps({steps.front()});
            printSteps({steps.back()});
            largest = std::max(largest, steps.back().peakMiB);
        }
        std::printf("the largest screen alone %.1f MiB\n", largest);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("the last visit, screen by screen:\n");
    printSteps(gLast);
    return 0;
}
