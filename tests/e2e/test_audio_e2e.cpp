// SPDX-License-Identifier: GPL-2.0-or-later
// The real program's audio output, on SDL's disk driver: with the menu left
// alone it closes (SDL's audio thread ends, nothing more is written); the
// pointer moving opens it again, before any sound, and the tile it comes
// onto is heard; left alone again, it closes again.
#include "support/MenuTiles.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// SDL's audio threads of a process (SDLAudioP<n> while its output is open).
int audioThreads(qint64 pid)
{
    int n = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio"))
            ++n;
    }
    return n;
}

// Whether the process has the file open.
bool holds(qint64 pid, const QString& path)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot))
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            return true;
    return false;
}

qint64 nonSilentSamples(const QString& raw)
{
    QFile f(raw);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = f.readAll();
    const auto* s = reinterpret_cast<const qint16*>(bytes.constData());
    qint64 n = 0;
    for (qsizetype i = 0; i < bytes.size() / 2; ++i)
        n += s[i] != 0;
    return n;
}
}

class TestAudioE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;

private Q_SLOTS:
    void initTestCase() { ORBALIS_E2E_START(x, "Xvfb", "xdotool"); }
    void cleanupTestCase() { x.stop(); }

    void idleMenuClosesTheOutputAndTheChildsHandOpensIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString raw = dir.filePath(QStringLiteral("out.raw"));
        QProcessEnvironment env = x.environment();
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), raw);
        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(e2e::programPath(), {});
        QVERIFY(app.waitForStarted());
        const QString menu = x.waitFor(QStringLiteral("^Orbalis$"), e2e::kWait);
        QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
        const QRect window = x.geometryOf(menu);
        const qint64 pid = app.processId();

        // Opened after the first paint, then closed for quiet. The driver
        // writes its file a moment before the output's thread starts: the
        // thread is waited for, or a look in between would see it closed.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(raw), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(audioThreads(pid), 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(audioThreads(pid), 0, 60000);
        // Closed: the program holds the file no more, so nothing more is written.
        QTRY_VERIFY_WITH_TIMEOUT(!holds(pid, raw), e2e::kWait);
        const qint64 size = QFile(raw).size();
        QVERIFY(!holds(pid, raw));
        QCOMPARE(QFile(raw).size(), size);
        QCOMPARE(nonSilentSamples(raw), 0);

        // The pointer moves between the tiles: the output opens, silent.
        const e2e::MenuTiles tiles;
        const QRect a = tiles.spot(0), b = tiles.spot(1);
        const QPoint gap((a.right() + b.left()) / 2, a.center().y());
        x.pointer(window.topLeft() + gap);
        x.pointer(window.topLeft() + gap + QPoint(0, 3));
        QTRY_COMPARE_WITH_TIMEOUT(audioThreads(pid), 1, e2e::kWait);
        QCOMPARE(nonSilentSamples(raw), 0);

        // Onto a tile: its sound.
        const QRect spot = tiles.spot(5);
        x.pointer(window.topLeft() + spot.center() - QPoint(10, 0));
        x.pointer(window.topLeft() + spot.center());
        QTRY_VERIFY_WITH_TIMEOUT(nonSilentSamples(raw) > 1000, e2e::kWait);

        // Alone again: closed again, and the program goes on.
        QTRY_COMPARE_WITH_TIMEOUT(audioThreads(pid), 0, 60000);
        QVERIFY(app.state() == QProcess::Running);
    }
};

ORBALIS_TEST_MAIN(TestAudioE2E)
#include "test_audio_e2e.moc"
