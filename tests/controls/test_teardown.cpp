// SPDX-License-Identifier: GPL-2.0-or-later
// A screen may be left while one of its media controls is still busy: a
// picture transition, a label animation, a sound or a video. Unloading its
// form must silence the control's events for good (a handler run after the
// unload would reload the form through frm<F>()), and destroying the form
// outright must leave nothing behind that a later callback could touch.
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/FXTimer.h"
#include "controls/FXVid.h"
#include "controls/ShapeClock.h"
#include "runtime/Form.h"
#include "support/TestMain.h"
#include "support/Wav.h"
#include "test_fxvid.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <memory>

namespace {
// A 44.1 kHz 16-bit stereo WAVE file of a quiet square wave.
QByteArray wave(int milliseconds)
{
    const int frames = 44100 * milliseconds / 1000;
    QByteArray pcm(frames * 4, 0);
    auto* s = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < frames * 2; ++i)
        s[i] = qToLittleEndian(qint16((i / 100) % 2 ? 900 : -900));
    return testsupport::pcmWav(pcm, 44100, 2);
}

// A format 0 MIDI file: one note of a second at 120 bpm, 96 ticks a quarter.
QByteArray tune()
{
    const QByteArray track =
        QByteArray("\x00\x90\x3C\x60", 4) + QByteArray("\x81\x40\x80\x3C\x00", 5) + QByteArray("\x00\xFF\x2F\x00", 4);
    QByteArray len(4, 0);
    qToBigEndian(quint32(track.size()), len.data());
    return QByteArray("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14) + "MTrk" + len + track;
}

QImage filled(QColor colour)
{
    QImage img(64, 48, QImage::Format_ARGB32);
    img.fill(colour);
    return img;
}

// One busy control on a form: how it is made busy, and the signal that its
// activity would raise when it ends.
struct Busy {
    QObject* control = nullptr;
    std::unique_ptr<QSignalSpy> events;
    std::function<bool()> running;
    std::function<bool()> underWay = [] { return true; };  // its activity has visibly begun
};
}

class TestTeardown : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    Busy makeBusy(const QString& kind, rt::Form* form)
    {
        Busy b;
        if (kind == QLatin1String("transition")) {
            auto* shape = new FXShape(form);
            shape->setGeometry(0, 0, 64, 48);
            shape->setPicture(filled(Qt::blue));
            shape->setPictureEffect(36);
            shape->setPictureEffectParam(200);
            shape->setPicture(filled(Qt::red));
            b.control = shape;
            b.events = std::make_unique<QSignalSpy>(shape, &FXShape::Notify);
            b.running = [shape] { return shape->transitionRunning(); };
        } else if (kind == QLatin1String("animation")) {
            auto* label = new FXLabel(form);
            label->setGeometry(0, 0, 200, 60);
            label->setAnimationStyle(4);
            label->setAnimationLoop(true);
            label->setAnimationHold(true);
            label->setAnimated(true);
            label->setTextEffect(53);
            label->setCaption(QStringLiteral("Le Parlement européen"));
            b.control = label;
            b.events = std::make_unique<QSignalSpy>(label, &FXLabel::Notify);
            b.running = [label] { return label->animationRunning(); };
        } else if (kind == QLatin1String("timer")) {
            auto* timer = new FXTimer(form);
            timer->setInterval(300);
            timer->setEnabled(true);
            b.control = timer;
            b.events = std::make_unique<QSignalSpy>(timer, &FXTimer::Timer);
            b.running = [timer] { return timer->Enabled(); };
        } else if (kind == QLatin1String("wave") || kind == QLatin1String("midi")) {
            auto* snd = new FXSnd(form);
            snd->setFileName(kind == QLatin1String("wave") ? path("short.wav") : path("tune.mid"));
            snd->setCommand(5);
            b.control = snd;
            b.events = std::make_unique<QSignalSpy>(snd, &FXSnd::Notify);
            b.running = [snd] { return snd->isPlaying(); };
            b.underWay = [snd] { return snd->Position() > 0; };
        } else {
            auto* video = new FXVid(form);
            video->setGeometry(0, 0, 96, 72);
            video->setFileName(path("clip.avi"));
            b.control = video;
            b.events = std::make_unique<QSignalSpy>(video, &FXVid::clipFinished);
            b.running = [video] { return video->isPlaying(); };
            b.underWay = [video] { return video->framesShown() > 0; };
        }
        return b;
    }

private Q_SLOTS:
    void cleanup() { controls::effectclock::setManual(false); }
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        for (auto [name, bytes] : {std::pair{"short.wav", wave(600)}, std::pair{"tune.mid", tune()}}) {
            QFile f(path(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        testclip::ClipSettings clip;
        clip.frames = 8;  // 0.8 s with its sound track
        QVERIFY(testclip::write(path("clip.avi"), clip));
    }

    void busyControl_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("unload");  // false: the form is destroyed outright
        for (const char* kind : {"transition", "animation", "timer", "wave", "midi", "video"}) {
            QTest::addRow("%s, unloaded", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s, destroyed", kind) << QString::fromLatin1(kind) << false;
        }
    }
    void busyControl()
    {
        QFETCH(QString, kind);
        QFETCH(bool, unload);
        // The effects' clock stands still: a transition or an animation stays
        // under way however slow the machine.
        controls::effectclock::setManual(true);
        auto* form = new rt::Form;
        form->setClientSize(200, 100);
        Busy busy = makeBusy(kind, form);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        controls::effectclock::advance(100);
        QTRY_VERIFY_WITH_TIMEOUT(busy.underWay(), 20000);
        QVERIFY(busy.running());
        // A periodic timer may already have ticked on a loaded machine; none may follow.
        const qsizetype before = busy.events->count();
        QVERIFY(qobject_cast<FXTimer*>(busy.control) || before == 0);

        QPointer<QObject> alive(busy.control);
        if (unload) {
            QVERIFY(form->Unload());
            QVERIFY(form->isUnloaded());
            QVERIFY(!busy.running());
            QTRY_VERIFY_WITH_TIMEOUT(!alive, 20000);
        } else {
            delete form;
            QVERIFY(!alive);
        }
        // Past the natural end of every activity: queued callbacks of the
        // mixer and the decoder arrive now, and must find nothing to call.
        controls::effectclock::advance(60000);
        QTest::qWait(1500);
        QCOMPARE(busy.events->count(), before);
    }
};

ORBALIS_TEST_MAIN(TestTeardown)
#include "test_teardown.moc"
