// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Speech.h"

#include "runtime/Audio.h"
#include "runtime/Mixer.h"
#include "runtime/RuntimeError.h"

#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#ifdef ORBALIS_HAVE_ESPEAK
#include <espeak-ng/speak_lib.h>
#endif

namespace rt::speech {
namespace {
qint64 nowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// The voice a little slower than its default: the listeners are learning to read.
constexpr int kWordsPerMinute = 150;
// Samples made ahead of the output at most: the synthesiser is many times
// faster than speech, and a long text made whole would take tens of
// megabytes once converted to the output's format.
constexpr int kAheadMs = 2000;
// Each batch of samples the synthesiser hands over.
constexpr int kBatchMs = 60;
// How often the word on the screen is brought up to the voice.
constexpr int kPollMs = 20;
constexpr int kSilenceFrames = 512;

struct Names {
    std::mutex mutex;
    QString library, voice;
};
Names& names()
{
    static Names* n = new Names;
    return *n;
}
QString libraryName()
{
    std::lock_guard lock(names().mutex);
    return names().library.isEmpty() ? QStringLiteral("espeak-ng") : names().library;
}
QString voiceName()
{
    std::lock_guard lock(names().mutex);
    return names().voice.isEmpty() ? QStringLiteral("fr") : names().voice;
}

std::atomic<bool> gFailed{false};  // a reading found no library or voice

#ifdef ORBALIS_HAVE_ESPEAK
struct Engine {
    decltype(&espeak_Initialize) Initialize = nullptr;
    decltype(&espeak_SetVoiceByName) SetVoiceByName = nullptr;
    decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
    decltype(&espeak_SetParameter) SetParameter = nullptr;
    decltype(&espeak_Synth) Synth = nullptr;
    int rate = 0;
    QString voice;  // the voice set last
};

// Opened and initialised once, on the synthesising thread (it reads its
// phoneme tables, a few tens of milliseconds).
Engine* engine()
{
    static std::mutex mutex;
    static Engine* loaded = nullptr;
    static QString triedLibrary;
    std::lock_guard lock(mutex);
    const QString name = libraryName();
    if (loaded || triedLibrary == name)
        return loaded;
    triedLibrary = name;
    auto* lib = new QLibrary(name, 1);
    if (!lib->load()) {
        delete lib;
        return nullptr;
    }
    auto* e = new Engine;
    e->Initialize = reinterpret_cast<decltype(e->Initialize)>(lib->resolve("espeak_Initialize"));
    e->SetVoiceByName = reinterpret_cast<decltype(e->SetVoiceByName)>(lib->resolve("espeak_SetVoiceByName"));
    e->SetSynthCallback = reinterpret_cast<decltype(e->SetSynthCallback)>(lib->resolve("espeak_SetSynthCallback"));
    e->SetParameter = reinterpret_cast<decltype(e->SetParameter)>(lib->resolve("espeak_SetParameter"));
    e->Synth = reinterpret_cast<decltype(e->Synth)>(lib->resolve("espeak_Synth"));
    if (!e->Initialize || !e->SetVoiceByName || !e->SetSynthCallback || !e->SetParameter || !e->Synth) {
        delete e;
        return nullptr;
    }
    // Its own errors must not end the program (the flag asks it not to exit).
    e->rate = e->Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBatchMs, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (e->rate <= 0) {
        delete e;
        return nullptr;
    }
    e->SetParameter(espeakRATE, kWordsPerMinute, 0);
    loaded = e;
    return loaded;
}
#endif
}

// What the synthesising thread, the mixer's thread and the window share for
// one reading.
struct Voice::Shared {
    std::mutex mutex;
    SDL_AudioStream* stream = nullptr;      // the voice's samples, converted to the output's format
    std::vector<std::array<int, 3>> words;  // (ms, said character, length)
    bool synthesisDone = false;
    std::atomic<bool> abort{false};
    std::atomic<bool> failed{false};
    std::atomic<qint64> frames{0};  // output frames of voice given to the mixer
    std::atomic<qint64> made{0};    // samples the synthesiser made
    int rate = 22050;               // the synthesiser's
    std::atomic<qint64> startedNs{0}, firstNs{0};
    bool ended = false;  // mixer's thread only
    int channel = -1;
    int outRate = 44100, outChannels = 2, bytesPerFrame = 4;
    Uint16 outFormat = AUDIO_S16SYS;
    std::thread worker;

    ~Shared()
    {
        if (worker.joinable())
            worker.join();
        if (stream)
            rt::audio::mix().SDL_FreeAudioStream(stream);
    }
    qint64 aheadBytes()
    {
        std::lock_guard lock(mutex);
        return stream ? rt::audio::mix().SDL_AudioStreamAvailable(stream) : 0;
    }
};

namespace {
std::atomic<Voice::Shared*> gSynthesising{nullptr};

#ifdef ORBALIS_HAVE_ESPEAK
int takeSamples(short* samples, int count, espeak_EVENT* events)
{
    Voice::Shared* sh = gSynthesising.load();
    if (!sh || sh->abort)
        return 1;  // stops the synthesis
    {
        std::lock_guard lock(sh->mutex);
        for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e)
            if (e->type == espeakEVENT_WORD)
                sh->words.push_back({e->audio_position, e->text_position - 1, e->length});
        if (count > 0 && sh->stream)
            rt::audio::mix().SDL_AudioStreamPut(sh->stream, samples, count * int(sizeof(short)));
        sh->made += std::max(0, count);
    }
    const qint64 limit = qint64(sh->outRate) * sh->bytesPerFrame * kAheadMs / 1000;
    while (!sh->abort && sh->aheadBytes() > limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return sh->abort ? 1 : 0;
}
#endif

void synthesise(Voice::Shared* sh, QByteArray utf8, QString voice)
{
#ifdef ORBALIS_HAVE_ESPEAK
    Engine* e = engine();
    if (e && e->voice != voice) {
        if (e->SetVoiceByName(voice.toUtf8().constData()) == EE_OK)
            e->voice = voice;
        else
            e = nullptr;
    }
    if (!e) {
        sh->failed = true;
        gFailed = true;
    } else {
        {
            std::lock_guard lock(sh->mutex);
            sh->rate = e->rate;
            sh->stream = rt::audio::mix().SDL_NewAudioStream(AUDIO_S16SYS, 1, e->rate, sh->outFormat,
                                                             Uint8(sh->outChannels), sh->outRate);
        }
        gSynthesising = sh;
        e->SetSynthCallback(takeSamples);
        e->Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 nullptr);
        gSynthesising = nullptr;
    }
#else
    (void)utf8;
    (void)voice;
    sh->failed = true;
    gFailed = true;
#endif
    std::lock_guard lock(sh->mutex);
    if (sh->stream)
        rt::audio::mix().SDL_AudioStreamFlush(sh->stream);
    sh->synthesisDone = true;
}

// Writes the voice over the channel's silence, in the mixer's thread; once
// the synthesis is over and all of it given, the channel is let expire.
void playVoice(int, void* buffer, int len, void* udata)
{
    auto* sh = static_cast<Voice::Shared*>(udata);
    auto* out = static_cast<Uint8*>(buffer);
    int got = 0;
    bool over = false;
    {
        std::lock_guard lock(sh->mutex);
        if (sh->stream)
            got = std::max(0, rt::audio::mix().SDL_AudioStreamGet(sh->stream, out, len));
        over = sh->synthesisDone && (!sh->stream || rt::audio::mix().SDL_AudioStreamAvailable(sh->stream) == 0);
    }
    if (got < len)
        std::memset(out + got, 0, std::size_t(len - got));
    if (got > 0) {
        qint64 expected = 0;
        sh->firstNs.compare_exchange_strong(expected, nowNs());
        sh->frames.fetch_add(got / sh->bytesPerFrame);
    }
    if (over && got < len && !sh->ended) {
        sh->ended = true;
        rt::audio::mix().Mix_ExpireChannel(sh->channel, 1);
    }
}

Mix_Chunk* silence()
{
    static std::vector<unsigned char> bytes;
    static Mix_Chunk* chunk = nullptr;
    static int size = 0;
    const int want = kSilenceFrames * 2 * rt::audio::outputChannels();
    if (!chunk || size != want) {
        rt::audio::freeChunk(chunk);
        bytes.assign(std::size_t(want), 0);
        size = want;
        chunk = rt::audio::mix().Mix_QuickLoad_RAW(bytes.data(), Uint32(want));
    }
    return chunk;
}

// A tune under the voice is turned down while it speaks.
struct Ducking {
    bool on = false;
    int music = MIX_MAX_VOLUME;
    std::array<int, 16> channels{};
    void lower(int voiceChannel)
    {
        if (on || !rt::audio::isOpen())
            return;
        on = true;
        music = rt::audio::mix().Mix_VolumeMusic(-1);
        rt::audio::mix().Mix_VolumeMusic(music / 3);
        for (int c = 1; c < int(channels.size()); ++c) {
            if (c == voiceChannel)
                continue;
            channels[std::size_t(c)] = rt::audio::mix().Mix_Volume(c, -1);
            rt::audio::mix().Mix_Volume(c, channels[std::size_t(c)] / 3);
        }
    }
    void restore(int voiceChannel)
    {
        if (!on)
            return;
        on = false;
        if (!rt::audio::isOpen())
            return;
        rt::audio::mix().Mix_VolumeMusic(music);
        for (int c = 1; c < int(channels.size()); ++c)
            if (c != voiceChannel)
                rt::audio::mix().Mix_Volume(c, channels[std::size_t(c)]);
    }
};
Ducking gDucking;

struct Keeper : rt::audio::Player {
    const Voice* voice;
    explicit Keeper(const Voice* v) : voice(v) { }
    bool busy() const override { return voice->speaking(); }
    void outputClosing() override { }
};

QStringList libraryFolders()
{
    QStringList dirs;
#ifdef ORBALIS_ESPEAK_LIBDIR
    dirs << QString::fromUtf8(ORBALIS_ESPEAK_LIBDIR);
#endif
    dirs << QStringLiteral("/usr/lib/x86_64-linux-gnu") << QStringLiteral("/usr/lib/aarch64-linux-gnu")
         << QStringLiteral("/usr/lib64") << QStringLiteral("/usr/lib") << QStringLiteral("/usr/local/lib");
    return dirs;
}
}

bool available()
{
#ifndef ORBALIS_HAVE_ESPEAK
    return false;
#else
    if (gFailed)
        return false;
    const QString lib = QStringLiteral("lib") + libraryName() + QStringLiteral(".so.1");
    const QString dict = voiceName().section(QLatin1Char('-'), 0, 0) + QStringLiteral("_dict");
    for (const QString& dir : libraryFolders())
        if (QFileInfo::exists(dir + QLatin1Char('/') + lib))
            return QFileInfo::exists(dir + QStringLiteral("/espeak-ng-data/") + dict) ||
                   QFileInfo::exists(QStringLiteral("/usr/share/espeak-ng-data/") + dict);
    return false;
#endif
}

void setEngineForTests(const QString& library, const QString& voice)
{
    {
        std::lock_guard lock(names().mutex);
        names().library = library;
        names().voice = voice;
    }
    gFailed = false;
}

Voice& Voice::instance()
{
    // Never destroyed: the mixer's thread may still hold its reading at exit.
    static Voice* v = new Voice;
    return *v;
}

Voice::Voice()
{
    static Keeper keeper(this);
    poll_.setInterval(kPollMs);
    poll_.setTimerType(Qt::PreciseTimer);
    connect(&poll_, &QTimer::timeout, this, &Voice::poll);
    rt::onProgramEnd([this] { stop(); });
}

bool Voice::speak(const QString& shown, const QObject* owner)
{
    stop();
    if (!available())
        return false;
    const int channel = rt::audio::acquireChannel();
    if (channel < 0)
        return false;
    if (shared_ && shared_->worker.joinable())
        shared_->worker.join();  // stopped: it returns at its next batch
    auto sh = std::make_shared<Shared>();
    sh->startedNs = nowNs();
    sh->channel = channel;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    rt::audio::mix().Mix_QuerySpec(&rate, &format, &channels);
    sh->outRate = rate;
    sh->outChannels = channels;
    sh->outFormat = format;
    sh->bytesPerFrame = std::max(1, int(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    Mix_Chunk* quiet = silence();
    if (!quiet) {
        rt::audio::releaseChannel(channel);
        return false;
    }
    spoken_ = spokenForm(shown);
    shown_ = shown;
    shared_ = sh;
    owner_ = owner;
    speaking_ = true;
    lastWord_ = -1;
    lastSpan_ = {-1, 0};
    QPointer<Voice> self(this);
    Shared* raw = sh.get();
    rt::audio::onChannelFinished(channel, [self, raw] {
        if (self && self->shared_.get() == raw && self->speaking_)
            self->end();
    });
    rt::audio::mix().Mix_RegisterEffect(channel, playVoice, nullptr, raw);
    if (rt::audio::mix().Mix_PlayChannel(channel, quiet, -1) < 0) {
        rt::audio::mix().Mix_UnregisterAllEffects(channel);
        rt::audio::releaseChannel(channel);
        speaking_ = false;
        owner_ = nullptr;
        return false;
    }
    gDucking.lower(channel);
    sh->worker = std::thread(synthesise, raw, spoken_.text.toUtf8(), voiceName());
    poll_.start();
    return true;
}

void Voice::stop(const QObject* owner)
{
    if (!speaking_ || (owner && owner != owner_))
        return;
    shared_->abort = true;
    end();
}

void Voice::end()
{
    const int channel = shared_ ? shared_->channel : -1;
    speaking_ = false;
    owner_ = nullptr;
    poll_.stop();
    if (shared_)
        shared_->abort = true;  // a voice stopped before its synthesis ends
    gDucking.restore(channel);
    rt::audio::releaseChannel(channel);  // halts it: the mixer's thread lets go of the reading
    Q_EMIT finished();
}

void Voice::poll()
{
    if (!speaking_ || !shared_)
        return;
    if (shared_->failed) {
        end();
        return;
    }
    const qint64 ms = playedMs();
    int current = -1;
    std::pair<int, int> span;
    {
        std::lock_guard lock(shared_->mutex);
        for (int i = lastWord_ < 0 ? 0 : lastWord_; i < int(shared_->words.size()); ++i) {
            if (shared_->words[std::size_t(i)][0] > ms)
                break;
            current = i;
        }
        if (current >= 0 && current != lastWord_) {
            const auto& w = shared_->words[std::size_t(current)];
            span = spoken_.shownSpan(w[1], w[2]);
            // The synthesiser counts a space or a stop after some words.
            while (span.second > 0 && !shown_.at(span.first + span.second - 1).isLetterOrNumber() &&
                   shown_.at(span.first + span.second - 1) != u'€' && shown_.at(span.first + span.second - 1) != u'%' &&
                   shown_.at(span.first + span.second - 1) != u'£')
                --span.second;
        }
    }
    if (current >= 0 && current != lastWord_) {
        lastWord_ = current;
        // The words of one written-out figure ("1 euro 80") are one shown word.
        if (span != lastSpan_) {
            lastSpan_ = span;
            Q_EMIT word(span.first, span.second);
        }
    }
}

qint64 Voice::playedMs() const
{
    if (!shared_ || shared_->outRate <= 0)
        return 0;
    return shared_->frames.load() * 1000 / shared_->outRate;
}

qint64 Voice::startedAtNs() const { return shared_ ? shared_->startedNs.load() : 0; }
qint64 Voice::firstSamplesAtNs() const { return shared_ ? shared_->firstNs.load() : 0; }

int Voice::wordsReported() const
{
    if (!shared_)
        return 0;
    std::lock_guard lock(shared_->mutex);
    return int(shared_->words.size());
}

qint64 Voice::synthesisedMs() const
{
    if (!shared_)
        return 0;
    std::lock_guard lock(shared_->mutex);
    return shared_->made.load() * 1000 / std::max(1, shared_->rate);
}

bool Voice::synthesisDone() const
{
    if (!shared_)
        return false;
    std::lock_guard lock(shared_->mutex);
    return shared_->synthesisDone;
}
}
