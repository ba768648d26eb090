// The puzzle on a full-HD screen: cutting a 640 x 480 map into 81 pieces over
// a 1920 x 1080 board, and one step of a drag (the pointer moves over a piece,
// the piece follows, what it uncovered and where it lands are repainted) over
// a board full of pieces.
#include "BuildSettings.h"
#include "controls/PictureBox.h"
#include "puzzle/Plateau.h"
#include "puzzle/frmPuzzle1.h"
#include "runtime/Application.h"
#include "runtime/Files.h"
#include "runtime/MsgBox.h"
#include "runtime/Random.h"
#include "shell/Module1.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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

void mouse(QWidget* w, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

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
}

int main(int argc, char** argv)
{
    // A full-HD screen of its own; with ORBALIS_BENCH_SCALE=4, a 3840 x 2160
    // one drawn at that scale.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("ecran.json"));
    QFile f(config);
    const QByteArray scale = qgetenv("ORBALIS_BENCH_SCALE");
    const bool big = !scale.isEmpty() && scale != "1";
    if (big)
        qputenv("QT_SCALE_FACTOR", scale);
    if (f.open(QIODevice::WriteOnly))
        f.write(big ? R"({"screens":[{"name":"4K","x":0,"y":0,"width":3840,"height":2160,"logicalDpi":96,"dpr":1}]})"
                    : R"({"screens":[{"name":"HD","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96,"dpr":1}]})");
    f.close();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    rt::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
