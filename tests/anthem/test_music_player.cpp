// SPDX-License-Identifier: GPL-2.0-or-later
// The anthem screen with the real recording on the real player, the music
// going faster than the clock: a tick of the timer comes about a second of
// music after the previous one, so most windows fall between two ticks and
// the words keep up only by the windows the music went past.
#include "anthem/BoutonBascule.h"
#include "anthem/frmMusic.h"
#include "controls/FXLabel.h"
#include "controls/FXSnd.h"
#include "controls/FXTimer.h"
#include "runtime/Audio.h"
#include "shell/Module1.h"
#include "support/DiskAudio.h"
#include "support/TestMain.h"
#include "support/Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdlib>

using namespace Module1;

namespace {
using testsupport::diskOutputSize;
using testsupport::diskSoundingFrames;
}

class TestMusicPlayer : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // What the words label shows: 1 to 3 for a part, 0 for the whole text.
    static int shown(frmMusic& f)
    {
        if (f.FXLabel1->Caption() == f.TexteComplet())
            return 0;
        for (int k = 1; k <= 3; ++k)
            if (f.FXLabel1->Caption() == Textes(k))
                return k;
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariable("SDL_AUDIODRIVER") == QStringLiteral("disk"));
        // The disk driver's file must go on growing after a stop, and starts
        // afresh when the output reopens: no closing for quiet here.
        rt::audio::setQuietClock([] { return qint64(0); });
        const QString data = QStringLiteral(ORBALIS_DATA_DIR);
        for (const char* f : {"Data/Hymne.txt", "Media/Hymne.wav", "Media/Fondmusic.gif", "Media/Fondmusic1.gif"}) {
            const QString name = QString::fromLatin1(f);
            QDir().mkpath(QFileInfo(dir.filePath(name)).path());
            QVERIFY(QFile::link(data + u'/' + name, dir.filePath(name)));
        }
        Chemin = dir.path();
    }
    void cleanup() { delete rt::formSlot<frmMusic>().data(); }

    void theWordsKeepUpWithTheMusicToItsEnd()
    {
        frmMusic& f = rt::frm<frmMusic>();
        f.Show();
        QCOMPARE(shown(f), 0);
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        QVERIFY2(f.FXSnd1->isPlaying(), "the disk driver did not open");
        const qint64 start = diskOutputSize();
        QList<int> parts{shown(f)};
        QList<rt::Long> at{0};
        QElapsedTimer clock;
        clock.start();
        while (f.Check1->Value() == 1 && clock.elapsed() < 200000) {
            QTest::qWait(2);
            if (shown(f) != parts.last()) {
                parts << shown(f);
                at << f.FXSnd1->Position();
            }
        }
        // The parts in the order of the music, each once, and the whole text
        // when it ends.
        QCOMPARE(parts, (QList<int>{1, 2, 3, 1, 0}));
        QVERIFY(!f.Timer1->Enabled());
        QVERIFY(f.VScroll1->isEnabled());
        // Each part came once the music had reached its section.
        for (int k = 0; k < 3; ++k)
            QVERIFY2(at[k + 1] > frmMusic::kFenetres[k].debut,
                     qPrintable(QStringLiteral("part %1 at %2 ms").arg(parts[k + 1]).arg(at[k + 1])));
        // Position counts the recording's own milliseconds: at the end it is
        // its length, and that much music came out.
        const rt::Long length = f.FXSnd1->lengthMs();
        QVERIFY2(std::abs(f.FXSnd1->Position() - length) <= 50,
                 qPrintable(QStringLiteral("%1 of %2 ms").arg(f.FXSnd1->Position()).arg(length)));
        QVERIFY2(length > 170000 && length < 180000, qPrintable(QString::number(length)));
        const qint64 sounding = diskSoundingFrames(start);
        const qint64 expected = qint64(length) * rt::audio::outputRate() / 1000;
        QVERIFY2(std::abs(sounding - expected) < expected / 50,
                 qPrintable(QStringLiteral("%1 of %2 frames").arg(sounding).arg(expected)));
    }

    void theToggleStopsTheMusicAtOnce()
    {
        frmMusic& f = rt::frm<frmMusic>();
        f.Show();
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        QVERIFY(f.FXSnd1->isPlaying());
        QVERIFY(testsupport::waitUntil([&] { return f.FXSnd1->Position() >= 50000; }, 60000, 2));
        QTRY_COMPARE_WITH_TIMEOUT(shown(f), 2, 10000);
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        QCOMPARE(shown(f), 0);
        QVERIFY(!f.FXSnd1->isPlaying());
        // Let what was already mixed go out, then nothing more sounds.
        QVERIFY(testsupport::waitForDiskOutput(300));
        const qint64 after = diskOutputSize();
        QVERIFY(testsupport::waitForDiskOutput(500));
        QVERIFY(diskOutputSize() > after);
        QCOMPARE(diskSoundingFrames(after), 0);
        QCOMPARE(int(f.Check1->Value()), 0);
    }
};

ORBALIS_TEST_MAIN(TestMusicPlayer)
#include "test_music_player.moc"
