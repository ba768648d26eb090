// SPDX-License-Identifier: GPL-2.0-or-later
// Damaged media files the child's computer may hold: each must cost little
// and end quietly, never stall the screen or fill the memory.
#include "controls/FXSnd.h"
#include "controls/FXVid.h"
#include "runtime/Audio.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "test_fxvid.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <limits>

class TestDamagedMedia : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        rt::audio::open();
        QVERIFY(rt::audio::isOpen());
    }

    // 36 bytes: one tick a quarter note, a quarter note of 16.7 s, the end
    // 268 million ticks later: a length of 142 years.
    void midiLongerThanItsCounters()
    {
        const QByteArray midi = QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x01", 14) + "MTrk" +
                                QByteArray("\0\0\0\x0E", 4) + QByteArray("\0\xFF\x51\x03\xFF\xFF\xFF", 7) +
                                QByteArray("\xFF\xFF\xFF\x7F\xFF\x2F\0", 7);
        QCOMPARE(midi.size(), 36);
        testsupport::writeFile(path("long.mid"), midi);
        FXSnd snd;
        snd.setFileName(path("long.mid"));
        QCOMPARE(snd.lengthMs(), std::numeric_limits<rt::Long>::max());
        QSignalSpy notified(&snd, &FXSnd::Notify);
        snd.setCommand(FXSnd::CommandPlay);
        auto* end = snd.findChild<QTimer*>(QStringLiteral("midiEnd"));
        QVERIFY(end);
        QTRY_VERIFY_WITH_TIMEOUT(end->isActive(), 20000);  // once the synthesiser is made
        QVERIFY2(end->remainingTime() > 24 * 3600 * 1000, qPrintable(QString::number(end->remainingTime())));
        QTest::qWait(50);
        QVERIFY(snd.Position() >= 0);
        QVERIFY(snd.Position() < 60000);
        QCOMPARE(notified.count(), 0);
        snd.setCommand(FXSnd::CommandStop);
        QVERIFY(!end->isActive());
    }

    // A clip whose header claims a sound track of 1 sample a second would be
    // upsampled to gigabytes before its first picture: it is refused.
    void clipWithAbsurdSoundRateShowsNothing()
    {
        testclip::ClipSettings settings;
        settings.frames = 4;
        QVERIFY(testclip::write(path("rate.avi"), settings));
        QFile f(path("rate.avi"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const qsizetype auds = bytes.indexOf("auds");
        QVERIFY(auds > 0);
        const qsizetype strf = bytes.indexOf("strf", auds);
        QVERIFY(strf > 0);
        const qsizetype rate = strf + 8 + 4;  // id, size, format tag, channels
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + rate), 22050u);
        qToLittleEndian<quint32>(1, bytes.data() + rate);
        f.seek(0);
        f.write(bytes);
        f.close();

        QWidget window;
        window.resize(200, 100);
        auto* video = new FXVid(&window);
        video->setGeometry(0, 0, 200, 100);
        window.show();
        QSignalSpy finished(video, &FXVid::clipFinished);
        video->setFileName(path("rate.avi"));
        QVERIFY(finished.wait(10000));
        QCOMPARE(video->framesShown(), 0);
        QVERIFY(video->currentFrame().isNull());
        QVERIFY(!rt::Application::instance()->endedStatus());
    }
};

ORBALIS_TEST_MAIN(TestDamagedMedia)
#include "test_damaged_media.moc"
