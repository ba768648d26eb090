// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/FXSnd.h"
#include "controls/MidiLength.h"
#include "runtime/Audio.h"
#include "runtime/Form.h"
#include "runtime/SynthSettings.h"
#include "support/DiskAudio.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <SDL_mixer.h>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>

namespace {
constexpr int kRate = 44100;

// A WAVE file of any kind: its format chunk as given, then frames of one
// constant sample (the bytes of one sample of one channel).
QByteArray anyWave(quint16 tag, int channels, int rate, int bits, const QByteArray& sample, int milliseconds,
                   qsizetype cutDataBy = 0)
{
    auto u32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto u16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    const int frames = rate * milliseconds / 1000;
    const QByteArray pcm = sample.repeated(qsizetype(frames) * channels);
    const int block = channels * bits / 8;
    QByteArray fmt = u16(tag) + u16(quint16(channels)) + u32(quint32(rate)) + u32(quint32(rate * block)) +
                     u16(quint16(block)) + u16(quint16(bits));
    if (tag == 0xFFFE)  // the extensible form: valid bits, channel mask, then the PCM sub-format's GUID
        fmt += u16(22) + u16(quint16(bits)) + u32(0) + u16(1) +
               QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    const QByteArray body = "WAVEfmt " + u32(quint32(fmt.size())) + fmt + "data" + u32(quint32(pcm.size())) + pcm;
    return ("RIFF" + u32(quint32(body.size())) + body).left(8 + body.size() - cutDataBy);
}

QByteArray le16(qint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// A WAVE file at the mixer's own format (44.1 kHz, 16-bit stereo) holding one
// constant level, so that what the mixer writes can be recognised exactly.
QByteArray constantWave(qint16 level, int milliseconds) { return anyWave(1, 2, kRate, 16, le16(level), milliseconds); }

QByteArray vlq(quint32 v)
{
    QByteArray out(1, char(v & 0x7F));
    while (v >>= 7)
        out.prepend(char(0x80 | (v & 0x7F)));
    return out;
}

QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray len(4, 0);
    qToBigEndian(quint32(body.size()), len.data());
    return QByteArray(id) + len + body;
}

QByteArray tempo(quint32 delta, quint32 us)
{
    return vlq(delta) + QByteArray("\xFF\x51\x03", 3) + char(us >> 16) + char((us >> 8) & 0xFF) + char(us & 0xFF);
}

const QByteArray kEnd("\xFF\x2F\x00", 3);

QByteArray header(int format, int tracks, quint16 division)
{
    QByteArray h(6, 0);
    qToBigEndian(quint16(format), h.data());
    qToBigEndian(quint16(tracks), h.data() + 2);
    qToBigEndian(division, h.data() + 4);
    return chunk("MThd", h);
}

// Format 1 at 480 ticks a quarter: a tempo track (120 bpm, then 240 bpm from
// tick 960) and a melody track whose notes use running status; 1000 ms + 500 ms.
QByteArray twoTempoMidi()
{
    const QByteArray tempoTrack = tempo(0, 500000) + tempo(960, 250000) + vlq(960) + kEnd;
    QByteArray notes = vlq(0) + QByteArray("\xC0\x00", 2);  // piano
    notes += vlq(0) + QByteArray("\x90\x3C\x64", 3);
    for (int i = 0; i < 7; ++i)  // running status: key on/off pairs
        notes += vlq(240) + QByteArray("\x3C\x00", 2) + vlq(0) + QByteArray(1, char(0x3E + i)) + QByteArray("\x64", 1);
    notes += vlq(240) + QByteArray("\x40\x00", 2) + vlq(0) + kEnd;
    return header(1, 2, 480) + chunk("MTrk", tempoTrack) + chunk("MTrk", notes);
}

// A format-0 tune of n events (the first note on, then running-status notes
// off and on, one tick apart), its end-of-track event included.
QByteArray tuneOfEvents(int n)
{
    QByteArray notes = vlq(0) + QByteArray("\x90\x3C\x40", 3);
    notes.reserve(qsizetype(n) * 3 + 8);
    for (int i = 2; i < n; ++i)
        notes += vlq(1) + QByteArray(i % 2 ? "\x3C\x40" : "\x3C\x00", 2);
    notes += vlq(1) + kEnd;
    return header(0, 1, 480) + chunk("MTrk", notes);
}

using testsupport::writeFile;

using testsupport::diskOutputFrom;
using testsupport::diskOutputSize;
using testsupport::waitForDiskOutput;

// Longest run of stereo frames whose two samples both equal level.
int longestRun(const QVector<qint16>& s, qint16 level)
{
    int best = 0, run = 0;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2) {
        run = (s[i] == level && s[i + 1] == level) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

int framesAt(const QVector<qint16>& s, qint16 level)
{
    int n = 0;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2)
        n += (s[i] == level && s[i + 1] == level);
    return n;
}

int nonSilentFrames(const QVector<qint16>& s)
{
    int n = 0;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2)
        n += (s[i] != 0 || s[i + 1] != 0);
    return n;
}

int msToFrames(int ms) { return kRate * ms / 1000; }

// The quiet spell runs on this clock only: the tests move it.
qint64 gQuietNow = 0;

// SDL's audio threads in this process (SDLAudioP<n> while an output is open).
int audioThreads()
{
    int n = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("SDLAudio"))
            ++n;
    }
    return n;
}

// Waits, without handling any event, until the mixer plays nothing.
bool mixerFallsSilent()
{
    for (int i = 0; i < 2000; ++i) {
        if (Mix_Playing(-1) == 0 && !Mix_PlayingMusic())
            return true;
        QTest::qSleep(10);
    }
    return false;
}

enum class Holder { Nothing, SpellNotOver, WavePlaying, TunePlaying, HeldChannel, EndNotHandled };
}
Q_DECLARE_METATYPE(Holder)

class TestFXSnd : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // Nothing is playing: one quiet spell on the clock closes the output
    // (the driver's device is let go in the background).
    static void startClosingForQuiet()
    {
        QVERIFY(rt::audio::isOpen());
        rt::audio::closeIfQuiet();  // the spell counts from here
        gQuietNow += rt::audio::kQuietSpellMs;
        rt::audio::closeIfQuiet();
        QVERIFY(!rt::audio::isOpen());
    }
    static void closeForQuiet()
    {
        startClosingForQuiet();
        rt::audio::finishClosing();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        writeFile(path("level1000_500.wav"), constantWave(1000, 500));
        writeFile(path("level2000_500.wav"), constantWave(2000, 500));
        writeFile(path("level3000_2000.wav"), constantWave(3000, 2000));
        writeFile(path("tempo.mid"), twoTempoMidi());
        // The output would close whenever a test waits long enough: the
        // disk driver starts its file afresh on each opening.
        rt::audio::setQuietClock([] { return gQuietNow; });
        rt::audio::open();
        QVERIFY(rt::audio::isOpen());
        QVERIFY2(!rt::audio::isSilent(), "the disk audio driver should be in use (see test_fxsnd.cmake)");
        QCOMPARE(rt::audio::outputRate(), kRate);
    }

    void midiLength_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<double>("ms");
        QTest::newRow("format 1, tempo change in the tempo track") << twoTempoMidi() << 1500.0;
        // Format 0 at 96 ticks a quarter, no tempo: 120 bpm; running status and a sysex.
        QTest::newRow("format 0, default tempo")
            << header(0, 1, 96) + chunk("MTrk", vlq(0) + QByteArray("\xF0\x03\x7E\x09\xF7", 5) + vlq(0) +
                                                    QByteArray("\x90\x40\x50", 3) + vlq(192) +
                                                    QByteArray("\x40\x00", 2) + vlq(96) + kEnd)
            << 1500.0;
        // SMPTE: 25 frames of 40 ticks, one tick a millisecond; the longer track counts.
        QTest::newRow("SMPTE division") << header(1, 2, quint16((quint8(-25) << 8) | 40)) +
                                               chunk("MTrk", vlq(700) + kEnd) + chunk("MTrk", vlq(1234) + kEnd)
                                        << 1234.0;
        QTest::newRow("tempo in a later track")
            << header(1, 2, 100) + chunk("MTrk", vlq(400) + kEnd) + chunk("MTrk", tempo(200, 1000000) + vlq(1) + kEnd)
            << 3000.0;  // 200 ticks at 120 bpm, 200 at 60
        QTest::newRow("cut inside an event")
            << header(0, 1, 96) + chunk("MTrk", vlq(0) + QByteArray("\x90\x40", 2)) << -1.0;
        QTest::newRow("not a MIDI file") << constantWave(5, 10) << -1.0;
    }
    void midiLength()
    {
        QFETCH(QByteArray, file);
        QFETCH(double, ms);
        const double got = controls::midiFileLengthMs(file);
        if (ms < 0)
            QVERIFY2(got < 0, qPrintable(QString::number(got)));
        else
            QVERIFY2(std::abs(got - ms) < 0.01, qPrintable(QString::number(got)));
    }

    // Position starts from 0, follows the mixer and ends at the exact length;
    // one Notify at the end, none afterwards.
    void wavePlaysOnceWithPosition()
    {
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        snd.setFileName(path("level1000_500.wav"));
        QVERIFY(!snd.isPlaying());  // selecting does not start
        QCOMPARE(snd.lengthMs(), 500);
        snd.setCommand(5);  // returns at once: bench_runtime measures it
        QVERIFY(snd.isPlaying());
        const rt::Long first = snd.Position();
        QTRY_VERIFY_WITH_TIMEOUT(snd.Position() > first || !snd.isPlaying(), 20000);
        const rt::Long mid = snd.Position();
        QVERIFY2(first >= 0 && first < mid && mid <= 500, qPrintable(QString::number(mid)));
        QVERIFY(notify.wait(20000));
        QCOMPARE(notify.count(), 1);
        QCOMPARE(snd.Position(), 500);
        QVERIFY(!snd.isPlaying());
        QVERIFY(!notify.wait(400));
        QCOMPARE(notify.count(), 1);
    }

    // Every kind of WAV file plays whole at its own length, its level heard
    // on the 16-bit stereo output; the plain kinds are converted as they
    // play, the others decoded by the mixer's own loader.
    void waveKindsPlayAtTheirLevel_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("level");  // on the output
        QTest::newRow("16-bit mono 22 kHz, as the shipped tunes")
            << anyWave(1, 1, 22050, 16, le16(1200), 600) << 600 << 1200;
        QTest::newRow("8-bit stereo 11 kHz")
            << anyWave(1, 2, 11025, 8, QByteArray(1, char(128 + 16)), 400) << 400 << 16 * 256;
        QTest::newRow("32-bit float mono 48 kHz")
            << anyWave(3, 1, 48000, 32, QByteArray::fromHex("0000003e"), 500) << 500 << 4096;  // 0.125
        QTest::newRow("extensible 16-bit stereo 44.1 kHz")
            << anyWave(0xFFFE, 2, 44100, 16, le16(-900), 300) << 300 << -900;
        QTest::newRow("24-bit mono 44.1 kHz, the mixer's loader")
            << anyWave(1, 1, 44100, 24, QByteArray::fromHex("00e803"), 300) << 300 << 1000;  // 0x03e800 >> 8
        QTest::newRow("data cut short: what there is")
            << anyWave(1, 1, 22050, 16, le16(800), 600, 22050 * 2 / 2) << 100 << 800;  // 500 ms of it gone
    }
    void waveKindsPlayAtTheirLevel()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, ms);
        QFETCH(int, level);
        writeFile(path("kind.wav"), file);
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        snd.setFileName(path("kind.wav"));
        QCOMPARE(snd.lengthMs(), ms);
        const qint64 from = diskOutputSize();
        snd.setCommand(5);
        QVERIFY(snd.isPlaying());
        QVERIFY(notify.wait(20000));
        QCOMPARE(snd.Position(), ms);
        QVERIFY(!notify.wait(300));
        QCOMPARE(notify.count(), 1);
        QVERIFY(waitForDiskOutput(200));  // the driver's last buffers
        const QVector<qint16> out = diskOutputFrom(from);
        // Resampling takes a fraction of a per cent off the level and rings
        // at the two ends.
        const int tolerance = std::max(4, std::abs(level) / 100);
        int run = 0, best = 0;
        for (qsizetype i = 0; i + 1 < out.size(); i += 2) {
            run = (std::abs(out[i] - level) <= tolerance && std::abs(out[i + 1] - level) <= tolerance) ? run + 1 : 0;
            best = std::max(best, run);
        }
        QVERIFY2(best >= msToFrames(ms) - msToFrames(20) && best <= msToFrames(ms) + 8,
                 qPrintable(QStringLiteral("%1 frames at the level, %2 expected").arg(best).arg(msToFrames(ms))));
    }

    // A second play restarts from 0 and the first one's end is not reported.
    void replayRaisesOneNotify()
    {
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        snd.setFileName(path("level1000_500.wav"));
        snd.setCommand(5);
        QTRY_VERIFY_WITH_TIMEOUT(snd.Position() >= 250, 20000);
        const rt::Long before = snd.Position();
        snd.setCommand(5);
        QVERIFY2(snd.Position() < before, qPrintable(QString::number(snd.Position())));  // from the start again
        QVERIFY(notify.wait(20000));
        QVERIFY(!notify.wait(400));
        QCOMPARE(notify.count(), 1);
    }

    // Two players and the sum of their levels on the output.
    void twoPlayersMix()
    {
        FXSnd a, b;
        QSignalSpy na(&a, &FXSnd::Notify), nb(&b, &FXSnd::Notify);
        a.setFileName(path("level1000_500.wav"));
        b.setFileName(path("level2000_500.wav"));
        const qint64 from = diskOutputSize();
        a.setCommand(5);
        b.setCommand(5);
        QVERIFY(nb.wait(20000));
        QTRY_COMPARE_WITH_TIMEOUT(na.count(), 1, 20000);
        QCOMPARE(nb.count(), 1);
        QVERIFY(waitForDiskOutput(200));  // the driver's last buffers
        const QVector<qint16> out = diskOutputFrom(from);
        // Both started in the same mixer pass at the latest one buffer apart.
        QVERIFY2(longestRun(out, 3000) >= msToFrames(500) - 2048, qPrintable(QString::number(longestRun(out, 3000))));
        QCOMPARE(framesAt(out, 3000) + framesAt(out, 1000) + framesAt(out, 2000), nonSilentFrames(out));
    }

    // An interface sound of the bank is heard together with a player.
    void interfaceSoundMixesWithPlayer()
    {
        const QByteArray bankImage = constantWave(500, 500);  // held alive, as the bank does
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        snd.setFileName(path("level1000_500.wav"));
        const qint64 from = diskOutputSize();
        snd.setCommand(5);
        rt::audio::playInterfaceImage(bankImage);
        QVERIFY(notify.wait(20000));
        QVERIFY(waitForDiskOutput(500));  // the interface sound's end too
        const QVector<qint16> out = diskOutputFrom(from);
        QVERIFY2(longestRun(out, 1500) >= msToFrames(500) - 2048, qPrintable(QString::number(longestRun(out, 1500))));
    }

    // A stop silences the player at once and raises no Notify.
    void stopSilences()
    {
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        snd.setFileName(path("level3000_2000.wav"));
        const qint64 from = diskOutputSize();
        snd.setCommand(5);
        QTRY_VERIFY_WITH_TIMEOUT(snd.Position() >= 300, 20000);
        snd.setCommand(1);
        QVERIFY(!snd.isPlaying());
        const rt::Long at = snd.Position();
        QVERIFY2(at >= 300 && at < 2000, qPrintable(QString::number(at)));
        QVERIFY(waitForDiskOutput(500));  // what was mixed before the stop, and no Notify meanwhile
        QCOMPARE(notify.count(), 0);
        const QVector<qint16> out = diskOutputFrom(from);
        const int heard = framesAt(out, 3000);
        // What was heard is what Position said had been played, to a mixer buffer.
        QVERIFY2(std::abs(heard - msToFrames(at)) <= 1024, qPrintable(QString::number(heard)));
        QCOMPARE(nonSilentFrames(out), heard);
    }

    void missingFilePlaysNothing()
    {
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        snd.setFileName(path("absent.wav"));
        snd.setCommand(5);
        QVERIFY(!snd.isPlaying());
        QCOMPARE(snd.Position(), 0);
        QVERIFY(!notify.wait(300));
        snd.setFileName(path("absent.mid"));
        snd.setCommand(5);
        QVERIFY(!notify.wait(300));
        QVERIFY(!rt::Application::instance()->endedStatus());
    }

    // The walk counts the tune's events: a tune of exactly the bound is
    // timed, one event more is too many and gets no length.
    void midiEventsAreCounted()
    {
        const QByteArray tune = tuneOfEvents(1000);
        const controls::MidiScan within = controls::scanMidiFile(tune, 1000);
        QVERIFY(!within.tooManyEvents);
        QCOMPARE(within.lengthMs, controls::midiFileLengthMs(tune));
        QVERIFY(within.lengthMs > 0);
        const controls::MidiScan over = controls::scanMidiFile(tune, 999);
        QVERIFY(over.tooManyEvents);
        QCOMPARE(over.lengthMs, -1.0);
    }

    // Files the data-file gate refuses, and a tune of more events than the
    // synthesiser is given, play nothing and raise nothing, as a missing one;
    // a tune of many events within the bound still plays.
    void refusedFilesPlayNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plays");
        QTest::newRow("tune of 1.2 M events") << "many.mid" << false;
        QTest::newRow("tune of 100,000 events") << "some.mid" << true;
        QTest::newRow("pipe") << "pipe.wav" << false;
        QTest::newRow("link to /dev/zero") << "zero.mid" << false;
        QTest::newRow("sparse 8 GB") << "huge.wav" << false;
    }
    void refusedFilesPlayNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, plays);
        const QString file = dir_.filePath(name);
        QFile::remove(file);
        if (name == QStringLiteral("many.mid"))
            writeFile(file, tuneOfEvents(1'200'000));
        else if (name == QStringLiteral("some.mid"))
            writeFile(file, tuneOfEvents(100'000));
        else if (name == QStringLiteral("pipe.wav"))
            QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        else if (name == QStringLiteral("zero.mid"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(8) << 30));
        }
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        snd.setFileName(file);
        snd.setCommand(5);
        QCOMPARE(snd.isPlaying(), plays);
        if (plays) {
            snd.setCommand(1);
            return;
        }
        QCOMPARE(snd.lengthMs(), -1);
        QVERIFY(!notify.wait(300));
        QVERIFY(!rt::Application::instance()->endedStatus());
    }

    // MIDI: heard, timed by the file's own length, Notify on time (the mixer
    // alone would report it seconds late), then silence.
    void midiEndsAtItsLength()
    {
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        snd.setFileName(path("tempo.mid"));
        const int settingsBefore = rt::audio::synthSettingsMade();
        QCOMPARE(snd.lengthMs(), 1500);
        // The synthesiser is made on the loading thread, the windows' thread
        // going on meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(snd.isTuneReady(), 20000);
        // The mixer's synthesiser took the program's settings (few voices,
        // samples read as chosen), and still plays the tune below.
        QVERIFY(rt::audio::synthSettingsMade() > settingsBefore);
        const qint64 from = diskOutputSize();
        QElapsedTimer clock;
        clock.start();
        snd.setCommand(5);
        const qint64 started = clock.elapsed();
        QVERIFY(snd.isPlaying());
        QTest::qWait(700);
        // The music's clock runs from the play: between two readings of ours.
        // Both clocks count whole milliseconds: the lower bound may be off by
        // two (a reading of 700 failed it on a loaded machine).
        const qint64 before = clock.elapsed();
        const rt::Long mid = snd.Position();
        const qint64 after = clock.elapsed();
        QVERIFY2(mid >= std::min<qint64>(1500, before - started) - 2 && mid <= after,
                 qPrintable(QStringLiteral("%1 read between %2 and %3 ms after the play")
                                .arg(mid)
                                .arg(before - started)
                                .arg(after)));
        QVERIFY(notify.wait(20000));
        QVERIFY2(clock.elapsed() >= 1490, qPrintable(QString::number(clock.elapsed())));  // not before its end
        QCOMPARE(snd.Position(), 1500);
        QVERIFY(!notify.wait(3500));  // nothing more when the mixer's own end comes
        QCOMPARE(notify.count(), 1);
        const QVector<qint16> out = diskOutputFrom(from);
        QVERIFY2(nonSilentFrames(out) > msToFrames(1000), "the synthesiser should have been heard");
        // The last second written is silent: the music was halted at its end.
        QCOMPARE(nonSilentFrames(out.mid(out.size() - 2 * msToFrames(1000))), 0);
    }

    // A tune's synthesiser is made off the windows' thread: the play returns
    // before it is ready, and the tune starts once it is. A player given
    // another file, or gone, while its tune is made never plays that tune.
    void midiMadeOffTheWindowsThread()
    {
        auto snd = std::make_unique<FXSnd>();
        QSignalSpy notify(snd.get(), &FXSnd::Notify);
        snd->setFileName(path("tempo.mid"));
        snd->setCommand(5);
        QVERIFY(snd->isPlaying());
        QVERIFY(!snd->isTuneReady());  // handed over only through the event loop
        QCOMPARE(snd->Position(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(snd->isTuneReady(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(snd->Position() >= 200, 20000);
        snd->setCommand(1);

        // Another file while the first is made: only the second is heard.
        FXSnd other;
        QSignalSpy otherNotify(&other, &FXSnd::Notify);
        other.setFileName(path("tempo.mid"));
        other.setCommand(5);
        other.setFileName(path("level1000_500.wav"));
        other.setCommand(5);
        QVERIFY(otherNotify.wait(20000));
        QTest::qWait(200);  // the first file's load, handed back meanwhile, starts nothing
        QVERIFY(!other.isPlaying());
        QCOMPARE(otherNotify.count(), 1);

        // Gone while its tune is made: nothing is left to play it.
        auto gone = std::make_unique<FXSnd>();
        gone->setFileName(path("tempo.mid"));
        gone->setCommand(5);
        gone.reset();
        snd.reset();
        QTest::qWait(300);
        QCOMPARE(notify.count(), 0);
    }

    // One MIDI at a time: a second player takes the music stream over
    // without the first one's Notify; WAV players go on beside it.
    void secondMidiReplacesFirst()
    {
        FXSnd first, second, wave;
        QSignalSpy n1(&first, &FXSnd::Notify), n2(&second, &FXSnd::Notify), nw(&wave, &FXSnd::Notify);
        first.setFileName(path("tempo.mid"));
        second.setFileName(path("tempo.mid"));
        wave.setFileName(path("level3000_2000.wav"));
        first.setCommand(5);
        wave.setCommand(5);
        QTRY_VERIFY_WITH_TIMEOUT(first.Position() >= 400, 20000);
        second.setCommand(5);
        QVERIFY(!first.isPlaying());
        QVERIFY(second.isPlaying());
        QVERIFY(wave.isPlaying());
        QVERIFY(n2.wait(20000));
        QCOMPARE(n1.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(nw.count(), 1, 20000);
    }

    // The quiet spell closes the output: the audio thread ends, nothing is
    // written; the next interface sound and player's play open it again and
    // are heard whole, at their own levels (the player's sound, decoded
    // before the close, is not decoded again).
    void soundsAfterQuietSpellPlayWhole()
    {
        const QByteArray bankImage = constantWave(700, 300);  // held alive, as the bank does
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        snd.setFileName(path("level1000_500.wav"));
        snd.setCommand(5);
        QVERIFY(notify.wait(20000));
        rt::audio::playInterfaceImage(bankImage);
        QVERIFY(mixerFallsSilent());

        closeForQuiet();
        QCOMPARE(audioThreads(), 0);
        const qint64 size = diskOutputSize();
        QTest::qWait(300);
        QCOMPARE(diskOutputSize(), size);

        rt::audio::playInterfaceImage(bankImage);
        QVERIFY(rt::audio::isOpen());
        QTRY_COMPARE_WITH_TIMEOUT(audioThreads(), 1, 20000);
        snd.setCommand(5);
        QVERIFY(snd.isPlaying());
        QVERIFY(notify.wait(20000));
        QCOMPARE(notify.count(), 2);
        QCOMPARE(snd.Position(), 500);
        QVERIFY(waitForDiskOutput(300));                // the driver's last buffers
        const QVector<qint16> out = diskOutputFrom(0);  // the file began with the reopening
        const int both = framesAt(out, 1700);
        QCOMPARE(both + framesAt(out, 700), msToFrames(300));
        QCOMPARE(both + framesAt(out, 1000), msToFrames(500));
        QCOMPARE(nonSilentFrames(out), framesAt(out, 700) + framesAt(out, 1000) + both);
    }

    // What keeps the output open past the quiet spell, and that it closes
    // one spell after the last of it is over.
    void quietSpell_data()
    {
        QTest::addColumn<Holder>("holder");
        QTest::newRow("nothing") << Holder::Nothing;
        QTest::newRow("spell not over") << Holder::SpellNotOver;
        QTest::newRow("a WAV playing") << Holder::WavePlaying;
        QTest::newRow("a tune playing") << Holder::TunePlaying;
        QTest::newRow("a channel held (a clip)") << Holder::HeldChannel;
        // The end is reported from the mixer's thread and handled later on
        // ours: the handler must still find the output open.
        QTest::newRow("a play's end not yet handled") << Holder::EndNotHandled;
    }
    void quietSpell()
    {
        QFETCH(Holder, holder);
        rt::audio::open();
        QVERIFY(rt::audio::isOpen());
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        int channel = -1;
        switch (holder) {
        case Holder::Nothing:
        case Holder::SpellNotOver:
            break;
        case Holder::WavePlaying:
            snd.setFileName(path("level3000_2000.wav"));
            snd.setCommand(5);
            break;
        case Holder::TunePlaying:
            snd.setFileName(path("tempo.mid"));
            snd.setCommand(5);
            QTRY_VERIFY_WITH_TIMEOUT(snd.Position() > 0, 20000);  // started once its synthesiser is made
            break;
        case Holder::HeldChannel:
            channel = rt::audio::acquireChannel();
            QVERIFY(channel > 0);
            break;
        case Holder::EndNotHandled:
            snd.setFileName(path("level1000_500.wav"));
            snd.setCommand(5);
            QVERIFY(mixerFallsSilent());
            break;
        }
        gQuietNow += holder == Holder::SpellNotOver ? rt::audio::kQuietSpellMs - 1 : 10 * rt::audio::kQuietSpellMs;
        rt::audio::closeIfQuiet();
        if (holder == Holder::Nothing) {
            QVERIFY(!rt::audio::isOpen());
            return;
        }
        QVERIFY(rt::audio::isOpen());
        if (holder == Holder::SpellNotOver) {
            gQuietNow += 1;
            rt::audio::closeIfQuiet();
            QVERIFY(!rt::audio::isOpen());
            return;
        }

        // The hold let go: one more full spell.
        switch (holder) {
        case Holder::WavePlaying:
        case Holder::TunePlaying:
            QVERIFY(snd.isPlaying());
            snd.setCommand(1);
            break;
        case Holder::HeldChannel:
            rt::audio::releaseChannel(channel);
            break;
        case Holder::EndNotHandled:
            QTRY_COMPARE_WITH_TIMEOUT(notify.count(), 1, 20000);
            break;
        default:
            break;
        }
        rt::audio::closeIfQuiet();
        QVERIFY(rt::audio::isOpen());
        gQuietNow += rt::audio::kQuietSpellMs - 1;
        rt::audio::closeIfQuiet();
        QVERIFY(rt::audio::isOpen());
        gQuietNow += 1;
        rt::audio::closeIfQuiet();
        QVERIFY(!rt::audio::isOpen());
        QCOMPARE(notify.count(), holder == Holder::EndNotHandled ? 1 : 0);
    }

    // A tune stopped mid-way keeps its position over the close; played
    // again, it loads anew and behaves as a first play: heard, one Notify
    // at its length.
    void tuneAcrossQuietSpell()
    {
        FXSnd snd;
        QSignalSpy notify(&snd, &FXSnd::Notify);
        snd.setFileName(path("tempo.mid"));
        snd.setCommand(5);
        QTRY_VERIFY_WITH_TIMEOUT(snd.Position() >= 300, 20000);
        snd.setCommand(1);
        const rt::Long at = snd.Position();
        QVERIFY(mixerFallsSilent());
        closeForQuiet();
        QCOMPARE(snd.Position(), at);

        snd.setCommand(5);
        QVERIFY(rt::audio::isOpen());
        QVERIFY(snd.isPlaying());
        QVERIFY2(snd.Position() < at, qPrintable(QString::number(snd.Position())));
        QCOMPARE(snd.lengthMs(), 1500);
        QVERIFY(notify.wait(20000));
        QCOMPARE(notify.count(), 1);
        QCOMPARE(snd.Position(), 1500);
        QVERIFY(waitForDiskOutput(300));  // the driver's last buffers
        const QVector<qint16> out = diskOutputFrom(0);
        QVERIFY2(nonSilentFrames(out) > msToFrames(1000), "the synthesiser should have been heard");
        QVERIFY(!notify.wait(500));
    }

    // With the output closing and closed, what players and the program do
    // that touches the mixer (stops, a new file, a player gone, the end of
    // the program) is done without it and does not reopen it.
    void closedOutputIsLeftAlone()
    {
        auto wave = std::make_unique<FXSnd>();
        auto tune = std::make_unique<FXSnd>();
        QSignalSpy notify(wave.get(), &FXSnd::Notify);
        wave->setFileName(path("level1000_500.wav"));
        wave->setCommand(5);
        tune->setFileName(path("tempo.mid"));
        tune->setCommand(5);
        QVERIFY(notify.wait(20000));
        tune->setCommand(1);
        QVERIFY(mixerFallsSilent());
        startClosingForQuiet();

        wave->setCommand(1);
        tune->setCommand(1);
        wave->setFileName(path("level2000_500.wav"));
        tune.reset();
        rt::audio::haltAll();
        rt::audio::haltMusic();
        rt::audio::haltChannel(1);
        rt::audio::releaseChannel(1);
        wave.reset();
        rt::audio::finishClosing();
        QTest::qWait(100);
        QVERIFY(!rt::audio::isOpen());
        QCOMPARE(audioThreads(), 0);
        QCOMPARE(notify.count(), 1);
    }

    // Unloading the form stops its players.
    void unloadStops()
    {
        auto* form = new rt::Form;
        auto* snd = new FXSnd(form);
        QSignalSpy notify(snd, &FXSnd::Notify);
        snd->setFileName(path("level3000_2000.wav"));
        snd->setCommand(5);
        QVERIFY(snd->isPlaying());
        QPointer<FXSnd> alive(snd);
        form->Unload();
        QVERIFY(!alive || !alive->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 5000);  // destroyed with its form
        QCOMPARE(notify.count(), 0);
    }
};

ORBALIS_TEST_MAIN(TestFXSnd)
#include "test_fxsnd.moc"
