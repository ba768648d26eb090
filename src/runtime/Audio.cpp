// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Audio.h"

#include "runtime/Mixer.h"

#include "runtime/RuntimeError.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace rt::audio {
namespace {
constexpr int kChannels = 16;
constexpr int kQuietCheckMs = 1000;

struct State {
    std::atomic<bool> open{false};  // read by a clip's decoding thread
    bool silent = false;
    bool everOpened = false;
    int rate = 44100;
    int channels = 2;
    Uint16 format = AUDIO_S16SYS;
    int formatEpoch = 0;
    std::vector<bool> used = std::vector<bool>(kChannels, false);
    // Each image decoded once, found by its bytes' address; the entry keeps
    // the image itself, so no later image can come to lie at that address.
    // The decoded samples are plain memory: they outlive a close.
    struct Decoded {
        QByteArray image;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<std::pair<const char*, qsizetype>, Decoded> interfaceChunks;
    std::mutex callbacksMutex;
    std::vector<std::function<void()>> channelCallbacks = std::vector<std::function<void()>>(kChannels);
    std::function<void()> musicCallback;
    std::vector<Player*> players;
    std::function<qint64()> clock;
    qint64 lastActivity = 0;
    QPointer<QTimer> quietTimer;
    // The close runs on a thread of its own: the driver lets the device play
    // out what it holds first (46 ms on the dummy driver, 1.7 s on a sound
    // server's null sink), which must not stall the windows.
    // An SDL thread: SDL keeps per-thread data for the threads that call it
    // and frees it only for its own.
    SDL_Thread* closer = nullptr;
    std::mutex closingMutex;
    bool closing = false;
    std::vector<Mix_Chunk*> freedWhileClosing;
};

State& state()
{
    // Never destroyed: SDL's audio thread may still call the hooks while the
    // program's statics go away at exit, and the decoded sounds stay reachable.
    static State* s = new State;
    return *s;
}

qint64 now()
{
    const State& s = state();
    if (s.clock)
        return s.clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Posts to the UI thread: SDL calls these hooks on its audio thread.
void post(std::function<void()> f)
{
    if (!f || !QCoreApplication::instance())
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

void channelDone(int channel)
{
    std::function<void()> f;
    {
        std::lock_guard lock(state().callbacksMutex);
        if (channel >= 0 && channel < kChannels)
            f = state().channelCallbacks[channel];
    }
    post(std::move(f));
}

void musicDone()
{
    std::function<void()> f;
    {
        std::lock_guard lock(state().callbacksMutex);
        f = state().musicCallback;
    }
    post(std::move(f));
}

bool tryOpen()
{
    if (!loadMixer())
        return false;
    // SDL would otherwise take SIGINT and SIGTERM for itself.
    mix().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mix().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (mix().Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        mix().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void forgetInterfaceSounds()
{
    for (auto& [key, decoded] : state().interfaceChunks)
        if (decoded.chunk)
            mix().Mix_FreeChunk(decoded.chunk);
    state().interfaceChunks.clear();
}

bool anythingSounds()
{
    State& s = state();
    if (mix().Mix_Playing(-1) > 0 || mix().Mix_PlayingMusic())
        return true;
    if (std::any_of(s.used.begin() + 1, s.used.end(), [](bool held) { return held; }))
        return true;
    return std::any_of(s.players.begin(), s.players.end(), [](const Player* p) { return p->busy(); });
}

int closeOutput(void*)
{
    State& s = state();
    // Each opening starts as the first did: the decoders go with the output
    // and are initialised again after it opens (left loaded over a reopen,
    // they held its first mix back by two seconds in a trial on a sound
    // server).
    mix().Mix_Quit();
    mix().Mix_CloseAudio();  // ends the audio thread
    // SDL's audio drivers may keep threads of their own (device watch).
    mix().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::vector<Mix_Chunk*> chunks;
    {
        std::lock_guard lock(s.closingMutex);
        chunks.swap(s.freedWhileClosing);
        s.closing = false;
    }
    for (Mix_Chunk* c : chunks)
        mix().Mix_FreeChunk(c);
    return 0;
}

void close()
{
    State& s = state();
    // Copied: a player may go away while it lets go of its objects.
    const std::vector<Player*> players = s.players;
    for (Player* p : players)
        if (std::find(s.players.begin(), s.players.end(), p) != s.players.end())
            p->outputClosing();
    s.open = false;  // first: nothing reaches the mixer from here on
    if (s.quietTimer)
        s.quietTimer->stop();
    finishClosing();
    {
        std::lock_guard lock(s.closingMutex);
        s.closing = true;
    }
    s.closer = mix().SDL_CreateThread(closeOutput, "OrbalisAudioClose", nullptr);
    if (!s.closer)
        closeOutput(nullptr);  // no thread to be had: here, then
}

void startQuietTimer()
{
    State& s = state();
    if (!QCoreApplication::instance())
        return;  // no event loop: closeIfQuiet is called by hand
    if (!s.quietTimer) {
        s.quietTimer = new QTimer(QCoreApplication::instance());
        s.quietTimer->setTimerType(Qt::CoarseTimer);
        s.quietTimer->setInterval(kQuietCheckMs);
        QObject::connect(s.quietTimer, &QTimer::timeout, s.quietTimer, [] { closeIfQuiet(); });
    }
    s.quietTimer->start();
}
}

Player::Player() { state().players.push_back(this); }

Player::~Player() { std::erase(state().players, this); }

void open()
{
    State& s = state();
    s.lastActivity = now();
    if (s.open)
        return;
    finishClosing();
    prepareEnvironment();  // the program did it at its start; a test may not have
    if (!tryOpen()) {
        // A hint, not the environment: other threads (the tunes' loader, the
        // voice) may be reading the environment now.
        mix().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        s.silent = true;
        if (!tryOpen())
            return;  // not even the dummy driver: every play is a no-op
    }
    const char* driver = mix().SDL_GetCurrentAudioDriver();
    s.silent = driver && std::string(driver) == "dummy";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    mix().Mix_QuerySpec(&rate, &format, &channels);
    if (s.everOpened && (rate != s.rate || format != s.format || channels != s.channels)) {
        ++s.formatEpoch;
        forgetInterfaceSounds();
    }
    s.rate = rate;
    s.format = format;
    s.channels = channels;
    mix().Mix_Init(MIX_INIT_MID);
    mix().Mix_AllocateChannels(kChannels);
    mix().Mix_ReserveChannels(kChannels);  // channels are handed out by acquireChannel only
    mix().Mix_ChannelFinished(channelDone);
    mix().Mix_HookMusicFinished(musicDone);
    s.used[kInterfaceChannel] = true;
    s.open = true;
    if (!s.everOpened)
        onProgramEnd([] { haltAll(); });
    s.everOpened = true;
    startQuietTimer();
}

bool isOpen() { return state().open; }
bool isSilent() { return state().silent; }
int outputRate() { return state().rate; }
int outputChannels() { return state().channels; }
int formatEpoch() { return state().formatEpoch; }

void closeIfQuiet()
{
    State& s = state();
    if (!s.open)
        return;
    const qint64 t = now();
    if (anythingSounds())
        s.lastActivity = t;
    else if (t - s.lastActivity >= kQuietSpellMs)
        close();
}

void finishClosing()
{
    State& s = state();
    if (s.closer)
        mix().SDL_WaitThread(s.closer, nullptr);
    s.closer = nullptr;
}

void freeChunk(Mix_Chunk* chunk)
{
    if (!chunk || !loadMixer())
        return;
    State& s = state();
    {
        // The mixer frees its channels as it closes: a chunk freed meanwhile
        // would be looked for in them.
        std::lock_guard lock(s.closingMutex);
        if (s.closing) {
            s.freedWhileClosing.push_back(chunk);
            return;
        }
    }
    mix().Mix_FreeChunk(chunk);  // plain memory once closed
}

void setQuietClock(std::function<qint64()> nowMs)
{
    state().clock = std::move(nowMs);
    state().lastActivity = now();
}

const char* soundFontPath() { return "/usr/share/sounds/sf2/TimGM6mb.sf2"; }

void prepareEnvironment()
{
    // Once a variable is there, these calls leave the environment's array as
    // it is; adding one may move it under a thread reading it.
    ::setenv("SDL_SOUNDFONTS", soundFontPath(), 0);
    // Without this the mixer prefers a large General MIDI font of the system
    // when there is one (150 MB in memory for the costume screen's music).
    ::setenv("SDL_FORCE_SOUNDFONTS", "1", 0);
}

void playInterfaceImage(const QByteArray& image)
{
    open();
    State& s = state();
    if (!s.open)
        return;
    const auto key = std::make_pair(image.constData(), image.size());
    auto it = s.interfaceChunks.find(key);
    if (it == s.interfaceChunks.end()) {
        SDL_RWops* rw = mix().SDL_RWFromConstMem(image.constData(), int(image.size()));
        Mix_Chunk* chunk = rw ? mix().Mix_LoadWAV_RW(rw, 1) : nullptr;
        it = s.interfaceChunks.emplace(key, State::Decoded{image, chunk}).first;
    }
    if (it->second.chunk)
        mix().Mix_PlayChannel(kInterfaceChannel, it->second.chunk, 0);
}

int acquireChannel()
{
    open();
    State& s = state();
    if (!s.open)
        return -1;
    for (int c = 1; c < kChannels; ++c) {
        if (!s.used[c]) {
            s.used[c] = true;
            return c;
        }
    }
    return -1;
}

void releaseChannel(int channel)
{
    State& s = state();
    if (channel <= kInterfaceChannel || channel >= kChannels)
        return;
    onChannelFinished(channel, {});
    haltChannel(channel);
    s.used[channel] = false;
}

void onChannelFinished(int channel, std::function<void()> callback)
{
    if (channel < 0 || channel >= kChannels)
        return;
    std::lock_guard lock(state().callbacksMutex);
    state().channelCallbacks[channel] = std::move(callback);
}

void onMusicFinished(std::function<void()> callback)
{
    std::lock_guard lock(state().callbacksMutex);
    state().musicCallback = std::move(callback);
}

void haltChannel(int channel)
{
    if (state().open && channel >= 0 && channel < kChannels)
        mix().Mix_HaltChannel(channel);
}

void haltMusic()
{
    if (state().open)
        mix().Mix_HaltMusic();
}

void haltAll()
{
    if (!state().open)
        return;
    {
        std::lock_guard lock(state().callbacksMutex);
        for (auto& f : state().channelCallbacks)
            f = nullptr;
        state().musicCallback = nullptr;
    }
    mix().Mix_HaltChannel(-1);
    mix().Mix_HaltMusic();
}
}
