// SPDX-License-Identifier: GPL-2.0-or-later
// The first clip's delay: from the request (a file name written to the video
// area, as the identity sheet does) to its first decoded picture painted in
// the area. Each run is a fresh process, so the module that decodes it is
// loaded within the measured time, as on the sheet's first clip; the cold runs
// first drop the page cache of the module, its library and the clip. Two
// kinds of clip: the program's own (France's, decoded by the small module),
// and the same pictures with a sound track (added by the ffmpeg tool), which
// go to the codec libraries' module, the path every clip took before the
// small module. The next clip in the same process is measured too. This
// program does not link the codec libraries, so that their load is measured.
//
//   bench_clip                       the benchmark (Google Benchmark options apply)
//   bench_clip --once FILE [FILE2]   one process: prints the milliseconds to
//                                    the first picture of FILE (then of FILE2)
//
// Needs a display (bench/clip/run.sh starts Xvfb).
#include "controls/FXVid.h"
#include "runtime/Application.h"
#include "runtime/Audio.h"

#include "BuildSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The video area, noting when it first paints a picture.
class Probe : public FXVid {
public:
    using FXVid::FXVid;
    QElapsedTimer clock;
    double paintedMs = -1;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        FXVid::paintEvent(e);
        if (paintedMs < 0 && framesShown() > 0)
            paintedMs = double(clock.nsecsElapsed()) / 1e6;
    }
};

double firstPicture(Probe& video, const QString& file)
{
    video.paintedMs = -1;
    video.clock.start();
    video.setFileName(file);
    while (video.paintedMs < 0 && video.clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return video.paintedMs;
}

int once(int argc, char** argv)
{
    rt::Application app(argc, argv);
    // The sound output is open before, as on the sheet (its list's click sound).
    rt::audio::open();
    QWidget window;
    window.resize(200, 150);
    auto* video = new Probe(&window);
    video->setGeometry(10, 10, 96, 72);
    window.show();
    // The clock starts on a window already on screen: mapped, and its own
    // first paint done.
    QElapsedTimer settle;
    settle.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && settle.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    QCoreApplication::processEvents();
    for (int i = 2; i < argc; ++i)
        std::printf("%.3f\n", firstPicture(*video, QString::fromLocal8Bit(argv[i])));
    return 0;
}

std::string gSelf;
QString gOwn, gWithSound;

void drop(const QString& file)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(file).canonicalFilePath()).constData(), O_RDONLY);
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// The shared object a module needs, as the loader finds it.
QString libraryPath(const char* soname)
{
    void* h = dlopen(soname, RTLD_LAZY | RTLD_NOLOAD);
    if (!h)
        h = dlopen(soname, RTLD_LAZY);
    char where[4096] = {};
    if (h && dlinfo(h, RTLD_DI_ORIGIN, where) == 0)
        return QString::fromLocal8Bit(where) + QLatin1Char('/') + QString::fromLatin1(soname);
    return {};
}

std::vector<double> runOnce(const QStringList& files, bool cold)
{
    const QString app =
        QString::fromStdString(gSelf.substr(0, gSelf.rfind('/', gSelf.rfind('/') - 1))) + QStringLiteral("/app");
    if (cold) {
        for (const QString& f : files)
            drop(f);
        for (const QString& m : {QStringLiteral("/orbalis_mpeg4.so"), QStringLiteral("/orbalis_clip.so")})
            drop(app + m);
        for (const char* lib : {"libxvidcore.so.4", "libavcodec.so.59", "libavformat.so.59"})
            if (const QString p = libraryPath(lib); !p.isEmpty())
                drop(p);
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromStdString(gSelf), QStringList{QStringLiteral("--once")} + files);
    std::vector<double> out;
    if (!child.waitForFinished(60000))
        return out;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            out.push_back(line.toDouble());
    return out;
}

void measure(benchmark::State& state, const QStringList& files, bool cold, std::size_t which)
{
    for (auto _ : state) {
        const std::vector<double> ms = runOnce(files, cold);
        if (ms.size() <= which || ms[which] < 0) {
            state.SkipWithError("no picture was painted");
            return;
        }
        state.SetIterationTime(ms[which] / 1000.0);
    }
}

void BM_FirstClipOwnKind(benchmark::State& state) { measure(state, {gOwn}, state.range(0) != 0, 0); }
void BM_FirstClipCodecLibraries(benchmark::State& state) { measure(state, {gWithSound}, state.range(0) != 0, 0); }
void BM_NextClipOwnKind(benchmark::State& state) { measure(state, {gOwn, gOwn}, false, 1); }

BENCHMARK(BM_FirstClipOwnKind)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("cold")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);
BENCHMARK(BM_FirstClipCodecLibraries)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("cold")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);
BENCHMARK(BM_NextClipOwnKind)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
}

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--once") == 0)
        return once(argc, argv);
    char self[4096] = {};
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    gSelf = len > 0 ? std::string(self, std::size_t(len)) : std::string(argv[0]);

    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    gOwn = QStringLiteral(ORBALIS_SOURCE_DIR "/data/Fiche/France.avi");
    // France's pictures as they are, with a tone as their sound track.
    gWithSound = dir.filePath(QStringLiteral("sound.avi"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), gOwn, QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:sample_rate=22050"),
                  QStringLiteral("-c:v"), QStringLiteral("copy"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                  QStringLiteral("-shortest"), gWithSound});
    if (!dir.isValid() || !ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0 || !QFile::exists(gWithSound)) {
        std::fprintf(stderr, "bench_clip: the clip with a sound track could not be made (the ffmpeg tool)\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
