// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <functional>

struct Mix_Chunk;

// The one audio output of the program (SDL2_mixer). Every player mixes into
// it: the interface sounds on their own channel, media players on channels
// they acquire, MIDI on the mixer's music stream.
//
// An open output keeps SDL's audio thread waking the processor dozens of
// times a second, even with nothing to play. So the output closes after a
// quiet spell and reopens on the next sound; the players keep what they need
// across the close (see Player below).
namespace rt::audio {
// Opens the output if it is closed; when no device opens, falls back to SDL's
// silent "dummy" driver, so playing always works and is never an error. The
// quiet spell counts from now (the program calls it on the child's input
// too, so that a sound to come finds the output open).
void open();
// Writes the sound libraries' variables to the environment; the program calls
// it at its start, before any thread reads the environment.
void prepareEnvironment();
bool isOpen();
bool isSilent();       // running on the dummy driver
int outputRate();      // frames per second of the output
int outputChannels();  // 2

// Bumped when the output reopens in another format than before: sounds
// decoded for the old one are decoded again.
int formatEpoch();

constexpr int kInterfaceChannel = 0;

// With nothing playing for this long, the output closes. Long enough that a
// child moving from tile to tile, a sound every second or two, never waits
// for a reopen; short enough that an idle menu is soon quiet.
constexpr int kQuietSpellMs = 5000;

// Closes the output when nothing has played for kQuietSpellMs by the quiet
// clock. A timer calls it about once a second while the output is open.
// A held channel (a clip holds one while it exists) keeps it open.
void closeIfQuiet();

// The close itself goes on in the background; this waits until it is over
// (open() does, before it opens again).
void finishClosing();

// Frees a decoded sound, whether the output is open, closing or closed.
void freeChunk(Mix_Chunk* chunk);

// The clock of the quiet spell, in milliseconds; tests give one they drive.
// An empty function restores the steady clock.
void setQuietClock(std::function<qint64()> nowMs);

// A player that keeps mixer objects between its plays. While busy() the
// output stays open; outputClosing() is called just before it closes, for
// the player to free what a closed mixer would leave invalid (a loaded tune)
// and to load it again on its next play.
class Player {
public:
    virtual bool busy() const = 0;
    virtual void outputClosing() = 0;

protected:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
};

// Plays a WAVE image held in memory on the interface channel, cutting off
// what that channel still plays. Returns at once; decodes each distinct image
// once (the images must stay alive and unchanged, as the sound bank does).
// A bad image is not heard; nothing is reported.
void playInterfaceImage(const QByteArray& wavImage);

// A mixer channel of its own for a player (not the interface channel), or -1.
// Opens the output; a held channel keeps it open until released.
int acquireChannel();
void releaseChannel(int channel);

// Runs callback on the UI thread when the given channel finishes playing by
// itself or is halted. Replaces any callback of that channel; an empty one
// clears it.
void onChannelFinished(int channel, std::function<void()> callback);

// Runs callback on the UI thread when the music stream (MIDI) ends.
void onMusicFinished(std::function<void()> callback);

// Halts a channel or the music stream; nothing when the output is closed
// (the mixer's own calls must not be made then).
void haltChannel(int channel);
void haltMusic();

// The General MIDI sound font used for MIDI files.
const char* soundFontPath();

// Silences everything at once (the program is ending).
void haltAll();
}
