// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Audio.h"
#include "runtime/Speech.h"
#include "support/DiskAudio.h"
#include "support/NoVoice.h"
#include "support/TestMain.h"

#include <QFile>
#include <QSignalSpy>
#include <SDL_mixer.h>
#include <cstdlib>

using rt::speech::Voice;

namespace {
constexpr int kRate = 44100;
constexpr int kBytesPerFrame = 4;

using testsupport::diskOutputFrom;
using testsupport::diskOutputSize;

// Frames from the first to the last frame that is not silent; -1 when all is.
int soundingSpan(const QVector<qint16>& s)
{
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2)
        if (std::abs(s[i]) > 64 || std::abs(s[i + 1]) > 64) {
            if (first < 0)
                first = i;
            last = i;
        }
    return first < 0 ? -1 : int((last - first) / 2 + 1);
}

int soundingFrames(const QVector<qint16>& s)
{
    int n = 0;
    for (qsizetype i = 0; i + 1 < s.size(); i += 2)
        n += (s[i] != 0 || s[i + 1] != 0);
    return n;
}

// A text long enough to be stopped in the middle.
const char* const kLong = "L'Union européenne compte quinze États membres. Chacun garde sa langue, sa capitale et "
                          "ses fêtes, mais tous partagent des règles communes et, pour douze d'entre eux, la même "
                          "monnaie, l'euro, depuis le premier janvier deux mille deux.";
}

class TestSpeech : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!rt::speech::available())
            QSKIP("no French voice on this machine");
        rt::audio::open();
        QVERIFY(rt::audio::isOpen());
        QVERIFY(!rt::audio::isSilent());
    }

    // Everything the synthesiser made reaches the output, once: the sound on
    // the disk lasts as long as the voice made, and a short sentence takes
    // the time a short sentence takes.
    void shortTextHasItsLength()
    {
        Voice& v = Voice::instance();
        QSignalSpy finished(&v, &Voice::finished);
        const qint64 before = diskOutputSize();
        QVERIFY(v.speak(QStringLiteral("Bonjour les enfants."), this));
        QVERIFY(finished.wait(15000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!v.speaking());
        const qint64 made = v.synthesisedMs();
        QVERIFY2(made > 600 && made < 3000, qPrintable(QString::number(made)));
        // Given to the mixer: all of it, resampled to the output's rate.
        QVERIFY2(std::abs(v.playedMs() - made) <= 5, qPrintable(QStringLiteral("%1 %2").arg(v.playedMs()).arg(made)));
        // The disk file catches up with the driver a buffer or two later.
        QTRY_VERIFY_WITH_TIMEOUT(diskOutputSize() - before >= qint64(made + 200) * kRate / 1000 * kBytesPerFrame, 5000);
        const int span = soundingSpan(diskOutputFrom(before));
        const int spanMs = span * 1000 / kRate;
        // The voice's own lead-in and tail are quiet: what sounds is most of it.
        QVERIFY2(spanMs > made * 6 / 10 && spanMs <= made + 30,
                 qPrintable(QStringLiteral("sounding %1 ms of %2").arg(spanMs).arg(made)));
    }

    // After a stop the voice is silent at once (the device's own buffers
    // aside), and says nothing more of the text.
    void silenceAfterStop()
    {
        Voice& v = Voice::instance();
        QSignalSpy finished(&v, &Voice::finished);
        QVERIFY(v.speak(QString::fromUtf8(kLong), this));
        QTRY_VERIFY_WITH_TIMEOUT(v.playedMs() > 800, 10000);
        v.stop(this);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!v.speaking());
        const qint64 stoppedAt = diskOutputSize();
        // Two buffers of 1024 frames may already be on their way.
        const qint64 settled = stoppedAt + 4096 * kBytesPerFrame;
        QTRY_VERIFY_WITH_TIMEOUT(diskOutputSize() >= settled + kRate * kBytesPerFrame, 5000);
        const QVector<qint16> after = diskOutputFrom(settled);
        QCOMPARE(soundingFrames(after.mid(0, kRate * 2)), 0);
        QVERIFY(v.synthesisedMs() < 8000);  // it was not made to the end
        QCOMPARE(finished.count(), 1);
    }

    // A stop for another owner (a window closing) leaves the voice alone.
    void stopOfAnotherOwner()
    {
        Voice& v = Voice::instance();
        QObject other;
        QSignalSpy finished(&v, &Voice::finished);
        QVERIFY(v.speak(QString::fromUtf8(kLong), this));
        v.stop(&other);
        QVERIFY(v.speaking());
        QCOMPARE(v.owner(), this);
        v.stop(this);
        QVERIFY(!v.speaking());
        QCOMPARE(finished.count(), 1);
    }

    // The words come in the order of the text, each when it is heard, and
    // land on the shown words (here a written-out price on the whole price).
    void wordsAdvance()
    {
        Voice& v = Voice::instance();
        const QString shown = QString::fromUtf8("Un deux trois, le ballon coûte 1,80\u00A0€ ici.");
        QSignalSpy words(&v, &Voice::word);
        QSignalSpy finished(&v, &Voice::finished);
        QVector<qint64> heardAt;
        auto c = connect(&v, &Voice::word, this, [&] { heardAt.append(v.playedMs()); });
        QVERIFY(v.speak(shown, this));
        QVERIFY(finished.wait(15000));
        disconnect(c);
        QStringList said;
        int last = -1;
        for (const QList<QVariant>& w : words) {
            const int start = w[0].toInt(), length = w[1].toInt();
            QVERIFY2(start > last, qPrintable(QStringLiteral("word at %1 after %2").arg(start).arg(last)));
            last = start;
            said << shown.mid(start, length);
        }
        QVERIFY2(said.startsWith(QStringLiteral("Un")), qPrintable(said.join(QLatin1Char('|'))));
        QVERIFY2(said.contains(QStringLiteral("trois")), qPrintable(said.join(QLatin1Char('|'))));
        QVERIFY2(said.contains(QStringLiteral("ballon")), qPrintable(said.join(QLatin1Char('|'))));
        QVERIFY2(said.contains(QString::fromUtf8("1,80\u00A0€")), qPrintable(said.join(QLatin1Char('|'))));
        QVERIFY2(said.endsWith(QStringLiteral("ici")), qPrintable(said.join(QLatin1Char('|'))));
        // Spread over the reading, not all at once.
        QVERIFY(heardAt.size() >= 6);
        QVERIFY(heardAt.last() - heardAt.first() > 1000);
    }

    // A tune under the voice is turned down while it speaks and comes back after.
    void tuneLoweredWhileSpeaking()
    {
        Voice& v = Voice::instance();
        const int channel = rt::audio::acquireChannel();
        QVERIFY(channel > 0);
        const int music = Mix_VolumeMusic(-1), wave = Mix_Volume(channel, -1);
        QSignalSpy finished(&v, &Voice::finished);
        QVERIFY(v.speak(QStringLiteral("Oui."), this));
        QVERIFY(Mix_VolumeMusic(-1) < music);
        QVERIFY(Mix_Volume(channel, -1) < wave);
        QCOMPARE(Mix_Volume(rt::audio::kInterfaceChannel, -1), MIX_MAX_VOLUME);  // the interface sounds go on as ever
        QVERIFY(finished.wait(10000));
        QCOMPARE(Mix_VolumeMusic(-1), music);
        QCOMPARE(Mix_Volume(channel, -1), wave);
        rt::audio::releaseChannel(channel);
    }

    // Without the library, or without its French voice, nothing is offered
    // and a reading does nothing.
    void missingEngine_data() { testsupport::addNoVoiceRows(); }
    void missingEngine()
    {
        QFETCH(QString, library);
        QFETCH(QString, voice);
        rt::speech::setEngineForTests(library, voice);
        QVERIFY(!rt::speech::available());
        QVERIFY(!Voice::instance().speak(QStringLiteral("Bonjour."), this));
        QVERIFY(!Voice::instance().speaking());
        rt::speech::setEngineForTests(QString(), QString());
        QVERIFY(rt::speech::available());
    }
};

ORBALIS_TEST_MAIN(TestSpeech)
#include "test_speech.moc"
