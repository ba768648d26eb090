// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up of the program, from process start to the main menu painted on
// screen, beside a bare Qt window program measured the same way in the same
// run. Needs an X display (run it through bench/startup/run.sh, which starts
// Xvfb): the benchmark watches the screen where the window will appear and
// stops the clock when the window's pixels are there, so both mapping and the
// first frame are counted. Each child's peak resident memory is read from the
// kernel when it ends.
//
//   bench_startup                 the benchmark (Google Benchmark options apply)
//   bench_startup --bare-window   the bare program: a 640×480 borderless window
//                                 showing the menu's GIF, placed like the menu
//
// The cold runs first drop the page cache of each program's own files (its
// executable, its modules and its data), as after a reboot.
#include "runtime/Files.h"

#include "BuildSettings.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
const QSize kWindow(640, 480);
std::string gSelf;

// Where a 640×480 window placed in the middle of the screen lies.
QRect centred(const QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    return QRect(area.x() + (area.width() - kWindow.width()) / 2, area.y() + (area.height() - kWindow.height()) / 2,
                 kWindow.width(), kWindow.height());
}

const char* const kMenuGif = ORBALIS_SOURCE_DIR "/data/Sommaire/sommaire.gif";

int bareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    struct Bare : QWidget {
        QImage picture{QString::fromUtf8(kMenuGif)};
        void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture); }
    } w;
    w.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    w.setFixedSize(kWindow);
    w.move(centred(QGuiApplication::primaryScreen()).topLeft());
    w.show();
    return app.exec();
}

// Points of the window and the colour each must show once painted.
using Probe = std::vector<std::pair<QPoint, QRgb>>;

Probe menuProbe()
{
    // The margins and the title band of the menu picture: outside the hot-spot
    // layer, so the random lighting cannot change them.
    const QImage picture = rt::loadPicture(QStringLiteral(ORBALIS_SOURCE_DIR "/data\\Sommaire\\sommaire.gif"))
                               .convertToFormat(QImage::Format_RGB32);
    Probe p;
    for (const QPoint& at : {QPoint(5, 5), QPoint(320, 25), QPoint(60, 134), QPoint(585, 200), QPoint(12, 300),
                             QPoint(630, 470), QPoint(300, 470), QPoint(100, 30)})
        p.emplace_back(at, picture.pixel(at));
    return p;
}

// Drops what the page cache holds of the files under path (links followed).
void dropCache(const std::string& path)
{
    QDirIterator it(QString::fromStdString(path), QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    auto drop = [](const QString& file) {
        const int fd = ::open(QFile::encodeName(QFileInfo(file).canonicalFilePath()).constData(), O_RDONLY);
        if (fd >= 0) {
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    };
    if (QFileInfo(QString::fromStdString(path)).isFile())
        drop(QString::fromStdString(path));
    while (it.hasNext())
        drop(it.next());
}

bool shows(const QImage& shot, const Probe& probe)
{
    for (const auto& [at, colour] : probe) {
        const QRgb c = shot.pixel(at);
        if (std::abs(qRed(c) - qRed(colour)) > 3 || std::abs(qGreen(c) - qGreen(colour)) > 3 ||
            std::abs(qBlue(c) - qBlue(colour)) > 3)
            return false;
    }
    return true;
}

struct Run {
    double seconds = -1;
    long peakKiB = 0;
};

// Starts argv, waits until the probe's pixels are on screen, ends the child.
Run startAndWatch(const std::vector<std::string>& args, const Probe& probe, const std::vector<std::string>& cold)
{
    for (const std::string& path : cold)
        dropCache(path);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect where = centred(screen);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // Whether the probe's pixels are on screen where the window comes.
    const auto showing = [&] {
        const QImage shot = screen->grabWindow(0, where.x(), where.y(), where.width(), where.height()).toImage();
        return !shot.isNull() && shot.size() == kWindow && shows(shot, probe);
    };

    Run run;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return run;
    }
    while (clock.elapsed() < 20000) {
        if (showing()) {
            run.seconds = double(clock.nsecsElapsed()) / 1e9;
            break;
        }
        QThread::usleep(500);
    }
    if (run.seconds < 0 && std::getenv("BENCH_STARTUP_DEBUG")) {
        const QImage shot = screen->grabWindow(0, where.x(), where.y(), where.width(), where.height()).toImage();
        // Left to be reaped below, for its peak memory.
        siginfo_t end{};
        if (waitid(P_PID, id_t(pid), &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid == pid)
            std::fprintf(stderr, "the program had ended (code %d, status %d)\n", end.si_code, end.si_status);
        for (const auto& [at, colour] : probe)
            std::fprintf(stderr, "%d,%d: %08x want %08x\n", at.x(), at.y(), shot.pixel(at), colour);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakKiB = usage.ru_maxrss;
    // The next start begins on a clear screen: the window's pixels gone.
    QElapsedTimer clearing;
    clearing.start();
    while (showing() && clearing.elapsed() < 5000)
        QThread::usleep(500);
    return run;
}

// Each kind of start's times and peaks, over the rounds.
struct Series {
    std::vector<double> seconds;
    long peakKiB = 0;
};
std::map<std::string, Series> gSeries;

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The program lies in the build's app/ folder, beside this one's bench/.
std::string appFolder() { return gSelf.substr(0, gSelf.rfind('/', gSelf.rfind('/') - 1)) + "/app"; }

// One round starts each program warm and cold, in turns, so that a change
// in the machine's load falls on all four alike; the order alternates from
// round to round. The figures are the medians over the rounds.
void BM_StartupInterleaved(benchmark::State& state)
{
    const Probe probe = menuProbe();
    struct Kind {
        const char* name;
        std::vector<std::string> args, cold;
    };
    const std::vector<Kind> kinds{
        {"bare", {gSelf, "--bare-window"}, {}},
        {"menu", {appFolder() + "/Orbalis"}, {}},
        {"bare cold", {gSelf, "--bare-window"}, {gSelf, kMenuGif}},
        {"menu cold", {appFolder() + "/Orbalis"}, {appFolder()}},
    };
    int round = 0;
    for (auto _ : state) {
        double menuSeconds = 0;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const Kind& kind = kinds[round % 2 ? kinds.size() - 1 - i : i];
            const Run r = startAndWatch(kind.args, probe, kind.cold);
            if (r.seconds < 0) {
                state.SkipWithError((std::string(kind.name) + ": the window never showed its pixels").c_str());
                return;
            }
            Series& series = gSeries[kind.name];
            series.seconds.push_back(r.seconds);
            series.peakKiB = std::max(series.peakKiB, r.peakKiB);
            if (std::string(kind.name) == "menu")
                menuSeconds = r.seconds;
        }
        state.SetIterationTime(menuSeconds);
        ++round;
    }
    for (const auto& [name, series] : gSeries) {
        std::string key = name;
        std::replace(key.begin(), key.end(), ' ', '_');
        state.counters[key + "_ms"] = median(series.seconds) * 1e3;
        state.counters[key + "_peak_MiB"] = double(series.peakKiB) / 1024.0;
    }
}

BENCHMARK(BM_StartupInterleaved)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0)
        return bareWindow(argc, argv);
    char self[4096] = {};
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    gSelf = len > 0 ? std::string(self, std::size_t(len)) : std::string(argv[0]);

    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "bench_startup needs an X display (QT_QPA_PLATFORM=xcb); see bench/startup/run.sh\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* kind : {"", " cold"}) {
        const std::string menu = std::string("menu") + kind, bare = std::string("bare") + kind;
        if (gSeries.count(menu) && gSeries.count(bare)) {
            const double m = median(gSeries[menu].seconds), b = median(gSeries[bare].seconds);
            std::printf("start-up%s to the painted menu: %.1f ms, bare Qt window with its GIF: %.1f ms, ratio %.2f "
                        "(medians of %zu rounds); peak memory %.1f MiB, bare %.1f MiB\n",
                        kind, m * 1e3, b * 1e3, m / b, gSeries[menu].seconds.size(),
                        double(gSeries[menu].peakKiB) / 1024.0, double(gSeries[bare].peakKiB) / 1024.0);
        }
    }
    return 0;
}
