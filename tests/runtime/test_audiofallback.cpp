// SPDX-License-Identifier: GPL-2.0-or-later
// A machine whose sound driver does not open: the output falls back to the
// silent driver, and playing is never an error.
#include "runtime/Audio.h"
#include "support/TestMain.h"

#include <QTest>
#include <cstdlib>

class TestAudioFallback : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unknownDriverFallsBackToSilence()
    {
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        qputenv("SDL_SOUNDFONTS", "/somewhere/own.sf2");
        rt::audio::open();
        QVERIFY(rt::audio::isOpen());
        QVERIFY(rt::audio::isSilent());
        QCOMPARE(rt::audio::outputChannels(), 2);
        // The fallback is the mixer's own setting: the environment, which
        // other threads may be reading, is left as it was, and so is a font
        // of the user's choice.
        QCOMPARE(qgetenv("SDL_AUDIODRIVER"), QByteArray("no-such-driver"));
        QCOMPARE(qgetenv("SDL_SOUNDFONTS"), QByteArray("/somewhere/own.sf2"));
        QCOMPARE(qgetenv("SDL_FORCE_SOUNDFONTS"), QByteArray("1"));
    }
};

ORBALIS_TEST_MAIN(TestAudioFallback)
#include "test_audiofallback.moc"
