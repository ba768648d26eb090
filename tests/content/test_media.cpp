// SPDX-License-Identifier: GPL-2.0-or-later
// The sound, music and video files of the data folder: each decodes through
// the program's own players, lasts as long as its screen expects, and comes
// out of its generator byte for byte as committed.
#include "controls/FXSnd.h"
#include "controls/FXVid.h"
#include "controls/MidiLength.h"
#include "runtime/Audio.h"
#include "support/TestMain.h"
#include "support/Wait.h"
#include "support/Wav.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PCM WAVE file as the generators write it: its format and its samples
// scaled to -1..1 (channels averaged).
struct Pcm {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<float> samples;
    double seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

Pcm readWave(const QString& path)
{
    Pcm pcm;
    const testsupport::WavData w = testsupport::readWav(readAll(path));
    if (w.format != 1)
        return pcm;
    pcm.channels = w.channels;
    pcm.rate = w.rate;
    pcm.bits = w.bits;
    if (pcm.channels <= 0)
        return pcm;
    // The channels mixed, -1..1.
    const std::size_t frames = w.samples.size() / std::size_t(pcm.channels);
    pcm.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (int c = 0; c < pcm.channels; ++c)
            sum += w.samples[i * std::size_t(pcm.channels) + std::size_t(c)];
        pcm.samples[i] = float(sum) / (32768.0f * float(pcm.channels));
    }
    return pcm;
}

// Level in dB (0 = full scale) of consecutive windows of `hop` samples.
std::vector<double> envelopeDb(const Pcm& pcm, int hop)
{
    std::vector<double> e;
    for (std::size_t i = 0; i + std::size_t(hop) <= pcm.samples.size(); i += std::size_t(hop)) {
        double s = 0;
        for (int k = 0; k < hop; ++k)
            s += double(pcm.samples[i + std::size_t(k)]) * pcm.samples[i + std::size_t(k)];
        e.push_back(10 * std::log10(s / hop + 1e-10));
    }
    return e;
}

double peakOf(const Pcm& pcm, std::size_t from, std::size_t to)
{
    double m = 0;
    for (std::size_t i = from; i < std::min(to, pcm.samples.size()); ++i)
        m = std::max(m, double(std::abs(pcm.samples[i])));
    return m;
}

// Length in milliseconds that the program's sound player finds in a file,
// -1 when it cannot decode it.
rt::Long playerLength(const QString& path)
{
    FXSnd player;
    player.setFileName(path);
    return player.lengthMs();
}

// The metre each anthem is written in, as the published scores and rhythm
// transcriptions of content/music/SOURCES.md give it.
struct Metre {
    const char* name;
    int numerator, denominator;
};
const Metre kMetres[] = {
    {"Allemagne", 4, 4},  {"Autriche", 3, 4}, {"Belgique", 4, 4}, {"Danemark", 4, 4},    {"Espagne", 4, 4},
    {"Finlande", 3, 4},   {"France", 4, 4},   {"Grèce", 3, 4},    {"Irlande", 4, 4},     {"Italie", 4, 4},
    {"Luxembourg", 4, 4}, {"Pays-Bas", 4, 4}, {"Portugal", 4, 4}, {"Royaume-uni", 3, 4}, {"Suède", 4, 4},
};

// The time signatures of a standard MIDI file, in the order its tracks give
// them, as "n/d"; empty when the file cannot be read as MIDI.
QStringList midiMetres(const QByteArray& b)
{
    QStringList out;
    auto u32 = [&b](qsizetype at) { return qFromBigEndian<quint32>(b.constData() + at); };
    if (b.size() < 14 || !b.startsWith("MThd"))
        return {};
    qsizetype p = 8 + qsizetype(u32(4));
    while (p + 8 <= b.size() && b.mid(p, 4) == "MTrk") {
        const qsizetype end = std::min<qsizetype>(b.size(), p + 8 + qsizetype(u32(p + 4)));
        qsizetype i = p + 8;
        quint8 status = 0;
        auto varlen = [&b, &i, end] {
            quint32 v = 0;
            while (i < end) {
                const quint8 c = quint8(b[i++]);
                v = (v << 7) | (c & 0x7f);
                if (!(c & 0x80))
                    break;
            }
            return v;
        };
        while (i < end) {
            varlen();  // delta time
            if (i >= end)
                break;
            quint8 c = quint8(b[i]);
            if (c == 0xff) {
                const quint8 type = quint8(b[i + 1]);
                i += 2;
                const quint32 len = varlen();
                if (type == 0x58 && len >= 2 && i + 1 < end)
                    out << QStringLiteral("%1/%2").arg(quint8(b[i])).arg(1 << quint8(b[i + 1]));
                i += len;
            } else if (c == 0xf0 || c == 0xf7) {
                ++i;
                i += varlen();
            } else {
                if (c & 0x80) {
                    status = c;
                    ++i;
                }
                const quint8 kind = status & 0xf0;
                i += (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
            }
        }
        p = end;
    }
    return out;
}

const QStringList kSheetNames = {
    QStringLiteral("Allemagne"), QStringLiteral("Autriche"),    QStringLiteral("Belgique"),
    QStringLiteral("Danemark"),  QStringLiteral("Espagne"),     QStringLiteral("Finlande"),
    QStringLiteral("France"),    QStringLiteral("Grèce"),       QStringLiteral("Irlande"),
    QStringLiteral("Italie"),    QStringLiteral("Luxembourg"),  QStringLiteral("Pays-Bas"),
    QStringLiteral("Portugal"),  QStringLiteral("Royaume-uni"), QStringLiteral("Suède"),
};
}

class TestMedia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { rt::audio::open(); }

    void wavesDecode_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::newRow("anthem") << "Media/Hymne.wav" << 165000 << 180000;
        QTest::newRow("end of a quiz round") << "Media/son8.wav" << 1000 << 2000;
        QTest::newRow("school bell") << "Media/son10.wav" << 1000 << 2500;
        QTest::newRow("euro song") << "Euro/Euro.wav" << 50000 << 90000;
    }

    // Through the program's player, and as the modest format they are written in.
    void wavesDecode()
    {
        QFETCH(QString, file);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        const QString path = kData + u'/' + file;
        const Pcm pcm = readWave(path);
        QCOMPARE(pcm.rate, 22050);
        QCOMPARE(pcm.channels, 1);
        QCOMPARE(pcm.bits, 16);
        const rt::Long ms = playerLength(path);
        QVERIFY2(ms >= minMs && ms <= maxMs, qPrintable(QStringLiteral("%1 lasts %2 ms").arg(file).arg(ms)));
        QVERIFY(std::abs(ms - pcm.seconds() * 1000) < 50);
        // Loud enough to be heard, never clipped, silent at the very end.
        const double peak = peakOf(pcm, 0, pcm.samples.size());
        QVERIFY2(peak > 0.3 && peak < 0.98, qPrintable(QString::number(peak)));
        QVERIFY(peakOf(pcm, pcm.samples.size() - 20, pcm.samples.size()) < 0.01);
    }

    // The interface-like sounds start softly, as the six menu sounds do: no
    // click in the first two milliseconds.
    void shortSoundsStartSoftly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("son8") << "Media/son8.wav";
        QTest::newRow("son10") << "Media/son10.wav";
    }

    void shortSoundsStartSoftly()
    {
        QFETCH(QString, file);
        const Pcm pcm = readWave(kData + u'/' + file);
        QVERIFY(!pcm.samples.empty());
        const double whole = peakOf(pcm, 0, pcm.samples.size());
        const double start = peakOf(pcm, 0, std::size_t(pcm.rate / 500));
        QVERIFY2(start < 0.25 * whole, qPrintable(QStringLiteral("%1 of %2").arg(start).arg(whole)));
    }

    // The identity sheet's music, one file per name of its list, and the
    // costume screen's medley: the program's length reader times them, and
    // the player takes them as MIDI with that length.
    void midiFilesDecode_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        for (const QString& name : kSheetNames)
            QTest::newRow(name.toUtf8()) << QStringLiteral("Fiche/%1.mid").arg(name) << 20000 << 120000;
        QTest::newRow("costume medley") << "Mode/Music.mid" << 120000 << 300000;
    }

    void midiFilesDecode()
    {
        QFETCH(QString, file);
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        const QString path = kData + u'/' + file;
        const QByteArray bytes = readAll(path);
        QVERIFY2(bytes.startsWith("MThd"), qPrintable(file));
        const double ms = controls::midiFileLengthMs(bytes);
        QVERIFY2(ms >= minMs && ms <= maxMs, qPrintable(QStringLiteral("%1 lasts %2 ms").arg(file).arg(ms)));
        QCOMPARE(playerLength(path), rt::Long(std::lround(ms)));
    }

    // Each anthem is in its own metre: the time signature abc2midi writes
    // from our score is the one of the published transcription.
    void anthemsAreInTheirMetre_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("metre");
        for (const Metre& m : kMetres)
            QTest::newRow(m.name) << QStringLiteral("Fiche/%1.mid").arg(QString::fromUtf8(m.name))
                                  << QStringLiteral("%1/%2").arg(m.numerator).arg(m.denominator);
    }

    void anthemsAreInTheirMetre()
    {
        QFETCH(QString, file);
        QFETCH(QString, metre);
        const QStringList found = midiMetres(readAll(kData + u'/' + file));
        QVERIFY2(!found.isEmpty(), qPrintable(file + QStringLiteral(": no time signature")));
        QCOMPARE(found.first(), metre);
    }

    void midiMetresReadsEveryTimeSignature()
    {
        // A header, then one track: 3/4 at the start, a note, 6/4 later.
        const QByteArray track = QByteArray::fromHex("00ff580403021808"
                                                     "00903c40"
                                                     "6080"
                                                     "3c00"
                                                     "00ff580406021808"
                                                     "00ff2f00");
        QByteArray midi = QByteArray::fromHex("4d546864000000060000000101e0") + "MTrk";
        const quint32 n = qToBigEndian<quint32>(quint32(track.size()));
        midi.append(reinterpret_cast<const char*>(&n), 4);
        midi += track;
        QCOMPARE(midiMetres(midi), (QStringList{QStringLiteral("3/4"), QStringLiteral("6/4")}));
        QVERIFY(midiMetres("RIFF").isEmpty());
    }

    // The identity sheet's clips, all fifteen played at once through the
    // program's video control: each shows its 96 x 72 pictures for 10 to 20
    // seconds, moves, and has no sound track.
    void clipsPlayInTheVideoControl()
    {
        struct Clip {
            QString name;
            std::unique_ptr<FXVid> video;
            std::unique_ptr<QSignalSpy> finished;
            QImage first;
        };
        std::vector<Clip> clips;
        for (const QString& name : kSheetNames) {
            Clip c{name, std::make_unique<FXVid>(), nullptr, {}};
            c.video->resize(96, 72);
            c.video->show();
            c.finished = std::make_unique<QSignalSpy>(c.video.get(), &FXVid::clipFinished);
            c.video->setFileName(kData + QStringLiteral("/Fiche/%1.avi").arg(name));
            clips.push_back(std::move(c));
        }
        // Generous: the clips play in real time, side by side. Each one's
        // first picture is kept as it comes.
        testsupport::waitUntil(
            [&] {
                bool all = true;
                for (Clip& c : clips) {
                    if (c.first.isNull() && c.video->framesShown() > 0)
                        c.first = c.video->currentFrame();
                    all = all && !c.finished->isEmpty();
                }
                return all;
            },
            90000, 20);
        for (Clip& c : clips) {
            QVERIFY2(!c.finished->isEmpty(), qPrintable(c.name + QStringLiteral(" did not end")));
            const int frames = c.video->framesShown();
            // Ten pictures a second.
            QVERIFY2(frames >= 100 && frames <= 200,
                     qPrintable(QStringLiteral("%1: %2 pictures").arg(c.name).arg(frames)));
            QCOMPARE(c.video->currentFrame().size(), QSize(96, 72));
            QVERIFY(!c.video->hasSoundTrack());
            QVERIFY2(c.first != c.video->currentFrame(), qPrintable(c.name + QStringLiteral(" does not move")));
        }
    }

    // The anthem screen switches the words at 42.4 s, 85.0 s and 127.3 s: a
    // new section of the music must start audibly there (within 0.2 s), and
    // the first at once.
    void anthemSectionsStartOnTime()
    {
        const Pcm pcm = readWave(kData + QStringLiteral("/Media/Hymne.wav"));
        QCOMPARE(pcm.rate, 22050);
        const int hop = pcm.rate / 100;  // about 10 ms; times are counted in whole windows
        const std::vector<double> e = envelopeDb(pcm, hop);
        const double frameSeconds = double(hop) / pcm.rate;
        const double loudest = *std::max_element(e.begin(), e.end());

        // The music starts at once: audible within the first 0.1 s.
        int first = 0;
        while (first < int(e.size()) && e[std::size_t(first)] < loudest - 30)
            ++first;
        QVERIFY2(first * frameSeconds < 0.1, qPrintable(QString::number(first * frameSeconds)));

        // Elsewhere the onset is the sharpest rise of level (against the
        // quietest of the 150 ms before it) within a second either side.
        for (const double at : {42.4, 85.0, 127.3}) {
            const int centre = int(std::lround(at / frameSeconds));
            int best = -1;
            double bestRise = 0;
            for (int i = centre - 100; i <= centre + 100; ++i) {
                double before = e[std::size_t(i - 1)];
                for (int k = 2; k <= 15; ++k)
                    before = std::min(before, e[std::size_t(i - k)]);
                const double rise = e[std::size_t(i)] - before;
                if (rise > bestRise) {
                    bestRise = rise;
                    best = i;
                }
            }
            const double found = best * frameSeconds;
            QVERIFY2(std::abs(found - at) <= 0.2,
                     qPrintable(QStringLiteral("section at %1 s found at %2 s").arg(at).arg(found)));
            QVERIFY2(bestRise > 15, qPrintable(QStringLiteral("section at %1 s rises by %2 dB").arg(at).arg(bestRise)));
        }

        // Every section is played, none fades to nothing: each has music at
        // a reasonable level over its whole length.
        for (const auto& [from, to] : {std::pair{1.0, 41.0}, {43.5, 84.0}, {86.0, 126.0}, {128.5, 168.0}}) {
            for (double t = from; t < to; t += 2.0) {
                double level = -200;
                for (int i = int(t / frameSeconds); i < int((t + 2.0) / frameSeconds); ++i)
                    level = std::max(level, e[std::size_t(i)]);
                QVERIFY2(level > loudest - 24, qPrintable(QStringLiteral("quiet at %1 s").arg(t)));
            }
        }
    }

    // The generators give the committed bytes again.
    void regenerationIsIdentical()
    {
        for (const char* tool : {"abc2midi", "fluidsynth", "sox", "espeak-ng"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(QStringLiteral("%1 missing: run scripts/install-deps.sh").arg(QLatin1String(tool))));
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess gen;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("GEN_BELL"), QStringLiteral(GEN_BELL_EXE));
        gen.setProcessEnvironment(env);
        gen.setProcessChannelMode(QProcess::MergedChannels);
        gen.start(QStringLiteral("bash"),
                  {QStringLiteral(CONTENT_DIR "/music/generate.sh"), QStringLiteral("-o"), out.path()});
        QVERIFY(gen.waitForFinished(240000));
        QVERIFY2(gen.exitStatus() == QProcess::NormalExit && gen.exitCode() == 0, gen.readAll().constData());
        int compared = 0;
        QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString made = it.next();
            const QString relative = made.mid(out.path().size() + 1);
            const QByteArray committed = readAll(kData + u'/' + relative);
            QVERIFY2(!committed.isEmpty(), qPrintable(relative + QStringLiteral(" is not committed")));
            const QByteArray again = readAll(made);
            if (again != committed) {
                // Where it differs, and the regenerated file kept beside the
                // build, so that a difference seen once can be looked into.
                qsizetype at = 0;
                while (at < again.size() && at < committed.size() && again[at] == committed[at])
                    ++at;
                const QString kept =
                    qEnvironmentVariable("ORBALIS_BUILD_DIR") + QStringLiteral("/regenerated/") + relative;
                QDir().mkpath(QFileInfo(kept).path());
                QFile::remove(kept);
                QFile::copy(made, kept);
                QFAIL(qPrintable(QStringLiteral("%1 differs when regenerated: %2 bytes against %3 committed, first "
                                                "difference at byte %4; the regenerated file is %5")
                                     .arg(relative)
                                     .arg(again.size())
                                     .arg(committed.size())
                                     .arg(at)
                                     .arg(kept)));
            }
            ++compared;
        }
        QVERIFY(compared >= 20);
    }

    // The clips' generator gives the committed bytes again (one clip, the
    // whole set takes over a minute). It runs on the geography generator's npm
    // packages, which only a content author installs.
    void clipRegenerationIsIdentical()
    {
        const QString geo = QStringLiteral(CONTENT_DIR "/geo/node_modules");
        if (!QFileInfo::exists(geo + QStringLiteral("/@resvg/resvg-js")) ||
            QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
            QSKIP("the clip generator's tools are not installed (content/geo/install-tools.sh)");
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess gen;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CLIPS_OUT"), out.path());
        gen.setProcessEnvironment(env);
        gen.setWorkingDirectory(QStringLiteral(CONTENT_DIR "/video"));
        gen.setProcessChannelMode(QProcess::MergedChannels);
        gen.start(QStringLiteral("node"), {QStringLiteral("generate.mjs"), QStringLiteral("Luxembourg")});
        QVERIFY(gen.waitForFinished(120000));
        QVERIFY2(gen.exitStatus() == QProcess::NormalExit && gen.exitCode() == 0, gen.readAll().constData());
        const QByteArray made = readAll(out.path() + QStringLiteral("/Luxembourg.avi"));
        QVERIFY(!made.isEmpty());
        QVERIFY2(made == readAll(kData + QStringLiteral("/Fiche/Luxembourg.avi")),
                 "Luxembourg.avi differs when regenerated");
    }

    // The data folder ships beside the program: it stays under 40 MB.
    void dataFolderStaysSmall()
    {
        qint64 total = 0;
        QDirIterator it(kData, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            total += it.fileInfo().size();
        }
        QVERIFY2(total < 40ll * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(total)));
    }
};

ORBALIS_TEST_MAIN(TestMedia)
#include "test_media.moc"
