// SPDX-License-Identifier: GPL-2.0-or-later
// The interface sounds on the real mixer, rendered by SDL's disk driver: the
// PCM written shows what a child would hear.
#include "runtime/Audio.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"
#include "support/DiskAudio.h"
#include "support/TestMain.h"
#include "support/Wav.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <SDL_mixer.h>

using namespace Module1;

class TestJouerSon : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString rawPath;
    qint64 quietNow = 0;  // the output closes for quiet only when a test says

private Q_SLOTS:
    void initTestCase()
    {
        rawPath = dir.filePath(QStringLiteral("out.raw"));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(rawPath));
        rt::audio::setQuietClock([this] { return quietNow; });
        rt::audio::open();
        QVERIFY(rt::audio::isOpen());
        QVERIFY(!rt::audio::isSilent());
    }

    void outOfRangeNumberIsRejected()
    {
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, JouerSon(0));
        QVERIFY_THROWS_EXCEPTION(rt::RuntimeError, JouerSon(7));
    }

    // The bank filled anew (the menu loaded again) plays its new sounds,
    // even when a new image comes to lie where an old one was.
    void refilledBankPlaysItsOwnSounds()
    {
        Sons(3) = testsupport::sineWav(440, 0.1);
        JouerSon(3);
        Mix_Chunk* first = Mix_GetChunk(rt::audio::kInterfaceChannel);
        QVERIFY(first);
        Sons(3) = QByteArray();
        Sons(3) = testsupport::sineWav(880, 0.1);  // same size: malloc tends to give the freed block back
        JouerSon(3);
        QVERIFY(Mix_GetChunk(rt::audio::kInterfaceChannel) != first);
        Mix_HaltChannel(rt::audio::kInterfaceChannel);
    }

    void secondSoundCutsTheFirst()
    {
        Sons(1) = testsupport::sineWav(440, 0.6);
        Sons(2) = testsupport::sineWav(1000, 0.2);

        // How quickly a play returns is measured by bench_runtime (BM_JouerSon).
        // Each wait is on the output written, which keeps the device's pace
        // however slowly the machine runs.
        JouerSon(1);
        QVERIFY(testsupport::waitForDiskOutput(200));
        JouerSon(2);
        QVERIFY(testsupport::waitForDiskOutput(700));
        // The quiet spell over, the output closes: the driver's file is complete.
        rt::audio::closeIfQuiet();
        quietNow += rt::audio::kQuietSpellMs;
        rt::audio::closeIfQuiet();
        QVERIFY(!rt::audio::isOpen());
        rt::audio::finishClosing();

        QFile f(rawPath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto w = testsupport::analyse(f.readAll(), rt::audio::outputRate(), 10);

        auto near = [](double f, double target) { return std::abs(f - target) < target * 0.12; };
        int firstLow = -1, lastLow = -1, firstHigh = -1, lastHigh = -1;
        for (int i = 0; i < int(w.size()); ++i) {
            if (near(w[i].frequency, 440)) {
                if (firstLow < 0)
                    firstLow = i;
                lastLow = i;
            }
            if (near(w[i].frequency, 1000)) {
                if (firstHigh < 0)
                    firstHigh = i;
                lastHigh = i;
            }
        }
        qInfo("440 Hz windows %d..%d, 1000 Hz windows %d..%d", firstLow, lastLow, firstHigh, lastHigh);
        QVERIFY2(firstLow >= 0 && firstHigh >= 0, "both tones must be heard");
        // The first sound stops where the second starts, well before its 600 ms.
        QVERIFY2(lastLow < firstHigh,
                 qPrintable(QStringLiteral("440 Hz until %1, 1000 Hz from %2").arg(lastLow).arg(firstHigh)));
        const int lowMs = (lastLow - firstLow + 1) * 10;
        QVERIFY2(lowMs >= 120 && lowMs <= 320, qPrintable(QString::number(lowMs)));
        // The second is heard to its end: 200 ms.
        const int highMs = (lastHigh - firstHigh + 1) * 10;
        QVERIFY2(highMs >= 180 && highMs <= 220, qPrintable(QString::number(highMs)));
        // And then silence.
        for (int i = lastHigh + 2; i < int(w.size()); ++i)
            QVERIFY(w[i].rms < 0.01);
    }
};

ORBALIS_TEST_MAIN(TestJouerSon)
#include "test_jouerson.moc"
