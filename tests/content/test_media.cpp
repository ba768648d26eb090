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
#include <iterator>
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

// Each anthem as the scores of content/music/SOURCES.md give it: its metre;
// the length of its upbeat (in sixteenths, 0 when it opens on a downbeat);
// the rhythm of its first nine notes, onset to onset in sixteenths (a rest
// counts with the note before it), and their pitches in semitones from the
// first; and where its last note starts, in sixteenths from the first
// downbeat, which shows that the whole verse is played.
struct Score {
    const char* name;
    int numerator, denominator;
    int upbeat;
    int lastOnset;
    int rhythm[8];
    int contour[9];
};
const Score kScores[] = {
    {"Allemagne", 4, 4, 8, 240, {6, 2, 4, 4, 4, 4, 2, 2}, {0, 2, 4, 2, 5, 4, 2, -1, 0}},
    {"Autriche", 3, 4, 0, 324, {8, 4, 8, 2, 2, 8, 4, 4}, {0, -2, -3, -2, 0, 2, 0, 0, -2}},
    {"Belgique", 4, 4, 5, 368, {1, 3, 1, 4, 3, 1, 3, 1}, {0, -3, -2, 0, 2, 4, 5, 4, 5}},
    {"Danemark", 4, 4, 2, 368, {2, 6, 2, 4, 4, 14, 2, 6}, {0, 7, 7, 4, 0, 9, 0, 12, 12}},
    {"Espagne", 4, 4, 0, 248, {4, 4, 4, 2, 2, 2, 2, 2}, {0, -5, 4, 0, 7, 5, 4, 2, 0}},
    {"Finlande", 3, 4, 6, 132, {2, 2, 2, 6, 2, 3, 1, 8}, {0, -3, -2, 0, 5, 7, 0, 9, 5}},
    {"France", 4, 4, 5, 432, {1, 3, 1, 4, 4, 4, 4, 6}, {0, 0, 0, 5, 5, 7, 7, 12, 9}},
    {"Grèce", 3, 4, 4, 276, {3, 1, 7, 1, 3, 1, 4, 4}, {0, 1, 3, 1, 0, 1, 3, 0, 1}},
    {"Irlande", 4, 4, 0, 352, {6, 2, 4, 4, 12, 4, 6, 2}, {0, 2, 4, 0, -5, -5, -3, -3, -7}},
    {"Italie", 4, 4, 4, 530, {4, 3, 1, 8, 4, 3, 1, 8}, {0, 0, 2, 0, 9, 9, 10, 9, 9}},
    {"Luxembourg", 4, 4, 4, 304, {4, 6, 2, 4, 4, 4, 4, 6}, {0, 0, 5, 5, -3, 0, -2, -2, -2}},
    {"Pays-Bas", 4, 4, 4, 220, {4, 4, 4, 2, 2, 2, 2, 4}, {0, 5, 5, 7, 9, 10, 7, 9, 7}},
    {"Portugal", 4, 4, 5, 400, {1, 3, 1, 8, 7, 1, 4, 4}, {0, -3, -7, 2, 0, 2, 0, -2, -3}},
    {"Royaume-uni", 3, 4, 0, 324, {4, 4, 4, 6, 2, 4, 4, 4}, {0, 0, 2, -1, 0, 2, 4, 4, 5}},
    {"Suède", 4, 4, 2, 152, {2, 4, 2, 2, 4, 2, 2, 4}, {0, 0, -4, -4, -4, -2, 0, 0, -2}},
};

struct MidiNote {
    qint64 tick;
    int pitch;
    int velocity;
};

// What a standard MIDI file holds that the checks below read: its ticks per
// quarter note, its time signatures in the order its tracks give them, as
// "n/d", and the notes struck on the first channel, where abc2midi puts the
// tune (chords and bass go to others), in time order. Empty when the file
// cannot be read as MIDI.
struct MidiScan {
    int division = 0;
    QStringList metres;
    std::vector<MidiNote> melody;
};

MidiScan scanMidi(const QByteArray& b)
{
    MidiScan out;
    auto u32 = [&b](qsizetype at) { return qFromBigEndian<quint32>(b.constData() + at); };
    if (b.size() < 14 || !b.startsWith("MThd"))
        return {};
    out.division = qFromBigEndian<quint16>(b.constData() + 12);
    qsizetype p = 8 + qsizetype(u32(4));
    while (p + 8 <= b.size() && b.mid(p, 4) == "MTrk") {
        const qsizetype end = std::min<qsizetype>(b.size(), p + 8 + qsizetype(u32(p + 4)));
        qsizetype i = p + 8;
        quint8 status = 0;
        qint64 tick = 0;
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
            tick += varlen();
            if (i >= end)
                break;
            quint8 c = quint8(b[i]);
            if (c == 0xff) {
                const quint8 type = quint8(b[i + 1]);
                i += 2;
                const quint32 len = varlen();
                if (type == 0x58 && len >= 2 && i + 1 < end)
                    out.metres << QStringLiteral("%1/%2").arg(quint8(b[i])).arg(1 << quint8(b[i + 1]));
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
                const int size = (kind == 0xc0 || kind == 0xd0) ? 1 : 2;
                if (kind == 0x90 && (status & 0x0f) == 0 && i + 1 < end && quint8(b[i + 1]) > 0)
                    out.melody.push_back({tick, quint8(b[i]), quint8(b[i + 1])});
                i += size;
            }
        }
        p = end;
    }
    std::stable_sort(out.melody.begin(), out.melody.end(),
                     [](const MidiNote& x, const MidiNote& y) { return x.tick < y.tick; });
    return out;
}

QStringList midiMetres(const QByteArray& b) { return scanMidi(b).metres; }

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
        for (const Score& m : kScores)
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

    // A listener's check of every anthem: it opens with the upbeat, the
    // rhythm (dotted notes included) and the tune of its score, its bars
    // fall where the score's do, and it runs to the end of its verse.
    void anthemsPlayTheirScore_data()
    {
        QTest::addColumn<int>("index");
        for (int k = 0; k < int(std::size(kScores)); ++k)
            QTest::newRow(kScores[k].name) << k;
    }

    void anthemsPlayTheirScore()
    {
        QFETCH(int, index);
        const Score& score = kScores[index];
        const MidiScan midi =
            scanMidi(readAll(kData + QStringLiteral("/Fiche/%1.mid").arg(QString::fromUtf8(score.name))));
        QVERIFY(midi.division > 0);
        QVERIFY(midi.melody.size() > std::size(score.contour));
        const auto& tune = midi.melody;
        const double sixteenth = midi.division / 4.0;
        auto at = [&](std::size_t k) { return int(std::lround(double(tune[k].tick - tune.front().tick) / sixteenth)); };

        QList<int> rhythm, expectedRhythm, contour, expectedContour;
        for (std::size_t k = 0; k < std::size(score.rhythm); ++k) {
            rhythm << at(k + 1) - at(k);
            expectedRhythm << score.rhythm[k];
        }
        for (std::size_t k = 0; k < std::size(score.contour); ++k) {
            contour << tune[k].pitch - tune.front().pitch;
            expectedContour << score.contour[k];
        }
        QCOMPARE(rhythm, expectedRhythm);
        QCOMPARE(contour, expectedContour);

        // abc2midi strikes the first beat of every bar hardest, and the very
        // first note too: the next accent is the score's first downbeat, or
        // the second bar's when the anthem has no upbeat.
        const int loudest = std::max_element(tune.begin(), tune.end(), [](const MidiNote& x, const MidiNote& y) {
                                return x.velocity < y.velocity;
                            })->velocity;
        std::size_t accent = 1;
        while (accent < tune.size() && tune[accent].velocity != loudest)
            ++accent;
        QVERIFY(accent < tune.size());
        const int bar = 16 * score.numerator / score.denominator;
        QCOMPARE(at(accent), score.upbeat ? score.upbeat : bar);

        QCOMPARE(at(tune.size() - 1) - score.upbeat, score.lastOnset);
    }

    void midiScanReadsMetresAndTheTune()
    {
        // A header, then one track: 3/4 at the start, a note of the tune,
        // a note on the second channel, 6/4 later.
        const QByteArray track = QByteArray::fromHex("00ff580403021808"
                                                     "00903c40"
                                                     "6080"
                                                     "3c00"
                                                     "00913e50"
                                                     "10813e00"
                                                     "00ff580406021808"
                                                     "00ff2f00");
        QByteArray midi = QByteArray::fromHex("4d546864000000060000000101e0") + "MTrk";
        const quint32 n = qToBigEndian<quint32>(quint32(track.size()));
        midi.append(reinterpret_cast<const char*>(&n), 4);
        midi += track;
        QCOMPARE(midiMetres(midi), (QStringList{QStringLiteral("3/4"), QStringLiteral("6/4")}));
        const MidiScan scan = scanMidi(midi);
        QCOMPARE(scan.division, 480);
        QCOMPARE(scan.melody.size(), std::size_t(1));
        QCOMPARE(scan.melody.front().tick, qint64(0));
        QCOMPARE(scan.melody.front().pitch, 60);
        QCOMPARE(scan.melody.front().velocity, 64);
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
