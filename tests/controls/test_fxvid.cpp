// SPDX-License-Identifier: GPL-2.0-or-later
#include "test_fxvid.h"
#include "controls/FXVid.h"
#include "runtime/Form.h"
#include "support/DiskAudio.h"
#include "support/TestMain.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <map>

namespace {
bool near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QString describe(QColor c) { return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// The colour of each frame the player held, by its number: noted before every
// call queued to the player, so frames that arrive together are all seen.
struct FrameLog : QObject {
    FXVid* video;
    std::map<int, QColor> colours;
    explicit FrameLog(FXVid* v) : video(v) { v->installEventFilter(this); }
    void note()
    {
        if (const int k = video->framesShown(); k > 0 && !colours.count(k))
            colours[k] = video->currentFrame().pixelColor(80, 14);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MetaCall)
            note();
        return false;
    }
};
}

class TestFXVid : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    const QColor green_ = QColor(40, 180, 60);
    const QColor yellow_ = QColor(250, 210, 20);

    // A 200 x 100 host, wider than the clips' 4:3: the picture is letterboxed.
    struct Host {
        QWidget window;
        FXVid* video = new FXVid(&window);
        Host()
        {
            window.resize(200, 100);
            QPalette pal = window.palette();
            pal.setColor(QPalette::Window, QColor(255, 0, 255));
            window.setPalette(pal);
            window.setAutoFillBackground(true);
            video->setGeometry(0, 0, 200, 100);
        }
        QColor at(int x, int y) { return window.grab().toImage().pixelColor(x, y); }
    };

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(testclip::write(path("sound.avi")));
        testclip::ClipSettings silent;
        silent.sound = false;
        silent.frames = 10;
        silent.first = green_;
        silent.second = yellow_;
        QVERIFY(testclip::write(path("silent.avi"), silent));
        QFile broken(path("broken.avi"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray("RIFF\x10\x00\x00\x00"
                                "AVI LIST",
                                16) +
                     QByteArray(300, '\x5A'));
    }

    // Frames come in their order, all of them, scaled into the area with the
    // aspect kept on black; the last one stays.
    void framesAppearInTheArea()
    {
        Host host;
        FrameLog log(host.video);
        host.window.show();
        QSignalSpy finished(host.video, &FXVid::clipFinished);
        host.video->setFileName(path("sound.avi"));
        QVERIFY(host.video->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(host.video->framesShown() > 0, 20000);
        QVERIFY(finished.wait(20000));
        QCOMPARE(host.video->framesShown(), 20);
        QVERIFY(host.video->hasSoundTrack());
        QVERIFY(!host.video->isPlaying());
        log.note();
        // Every frame was on screen in turn: the first half's colour, then the second's.
        QCOMPARE(int(log.colours.size()), 20);
        for (int k = 1; k <= 20; ++k) {
            QVERIFY2(log.colours.count(k), qPrintable(QString::number(k)));
            const QColor c = log.colours.at(k);
            QVERIFY2(near(c, k <= 10 ? QColor(200, 30, 30) : QColor(30, 60, 200)),
                     qPrintable(QString::number(k) + describe(c)));
        }
        QColor c = host.at(100, 12);  // the picture: 133 x 100 from x = 33; the square crosses its middle band
        QVERIFY2(near(c, QColor(30, 60, 200)), qPrintable(describe(c)));
        c = host.at(10, 50);
        QVERIFY2(near(c, Qt::black, 10), qPrintable(describe(c)));
        QCOMPARE(host.video->currentFrame().size(), QSize(160, 120));
    }

    // The sound track is heard for the clip's length (2 s of tone); a clip
    // without one leaves the output silent.
    void soundTrack_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<int>("heardMs");
        QTest::newRow("with sound") << "sound.avi" << true << 2000;
        QTest::newRow("silent") << "silent.avi" << false << 0;
    }
    void soundTrack()
    {
        QFETCH(QString, clip);
        QFETCH(bool, sound);
        QFETCH(int, heardMs);
        QVERIFY2(!testsupport::diskOutputPath().isEmpty(),
                 "the disk audio driver should be in use (see test_fxvid.cmake)");
        Host host;
        host.window.show();
        QSignalSpy finished(host.video, &FXVid::clipFinished);
        const qint64 from = testsupport::diskOutputSize();
        host.video->setFileName(dir_.filePath(clip));
        QTRY_VERIFY_WITH_TIMEOUT(host.video->framesShown() > 0, 20000);
        QCOMPARE(host.video->hasSoundTrack(), sound);
        QVERIFY(finished.wait(20000));
        // The driver writes out its last buffers: a second more of output.
        QVERIFY(testsupport::waitForDiskOutput(1000));
        const qint64 heard = testsupport::diskSoundingFrames(from);
        const int expected = 44100 * heardMs / 1000;
        QVERIFY2(std::abs(heard - expected) <= 44100 / 20, qPrintable(QString::number(heard)));
    }

    void unreadableClipShowsNothing_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::newRow("missing") << "absent.avi";
        QTest::newRow("not a clip") << "broken.avi";
    }
    void unreadableClipShowsNothing()
    {
        QFETCH(QString, clip);
        Host host;
        host.window.show();
        QSignalSpy finished(host.video, &FXVid::clipFinished);
        host.video->setFileName(dir_.filePath(clip));
        QVERIFY(finished.wait(20000));
        QCOMPARE(host.video->framesShown(), 0);
        const QColor c = host.at(100, 50);
        QVERIFY2(c == QColor(255, 0, 255), qPrintable(describe(c)));  // the window shows through
        QVERIFY(!rt::Application::instance()->endedStatus());
        // A good clip afterwards plays as usual.
        host.video->setFileName(path("silent.avi"));
        QTRY_VERIFY_WITH_TIMEOUT(host.video->framesShown() > 0, 20000);
    }

    // A new FileName replaces the running clip at once; the first one's end
    // is never reported and none of its frames shows any more.
    void newClipReplacesRunningOne()
    {
        Host host;
        host.window.show();
        QSignalSpy finished(host.video, &FXVid::clipFinished);
        host.video->setFileName(path("sound.avi"));
        QTRY_VERIFY_WITH_TIMEOUT(host.video->framesShown() > 2, 20000);
        host.video->setFileName(path("silent.avi"));
        QCOMPARE(host.video->framesShown(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(host.video->framesShown() > 0, 20000);
        QColor c = host.at(100, 12);
        QVERIFY2(near(c, green_), qPrintable(describe(c)));
        QVERIFY(finished.wait(20000));
        QCOMPARE(host.video->framesShown(), 10);
        c = host.at(100, 12);
        QVERIFY2(near(c, yellow_), qPrintable(describe(c)));
        QVERIFY(!finished.wait(1500));  // the 2 s clip would have ended by now
        QCOMPARE(finished.count(), 1);
    }

    // Hidden at creation, given its clip, then shown (the identity sheet);
    // hiding stops the clip; unloading the form stops it too.
    void visibilityStartsAndStops()
    {
        Host host;
        host.video->hide();
        host.window.show();
        host.video->setFileName(path("sound.avi"));
        QVERIFY(!host.video->isPlaying());
        host.video->show();
        QVERIFY(host.video->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(host.video->framesShown() > 0, 20000);
        host.video->setVisible(false);
        QVERIFY(!host.video->isPlaying());
        const int shown = host.video->framesShown();
        QTest::qWait(300);
        QCOMPARE(host.video->framesShown(), shown);

        auto* form = new rt::Form;
        auto* video = new FXVid(form);
        video->setGeometry(0, 0, 96, 72);
        form->Show();
        video->setFileName(path("sound.avi"));
        QVERIFY(video->isPlaying());
        QPointer<FXVid> alive(video);
        form->Unload();
        QVERIFY(!alive || !alive->isPlaying());
        QTRY_VERIFY(!alive);
    }
};

ORBALIS_TEST_MAIN(TestFXVid)
#include "test_fxvid.moc"
