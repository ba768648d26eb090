// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/FXSnd.h"

#include "runtime/Handler.h"

#include "controls/MidiLength.h"
#include "runtime/Audio.h"
#include "runtime/DataFile.h"
#include "runtime/DataPath.h"
#include "runtime/Mixer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

// Frames the mixer has taken from this player's channel since the play began:
// counted by an effect hook on that channel, in the mixer's thread.
struct FXSnd::WaveState {
    std::atomic<qint64> frames{0};
    int bytesPerFrame = 4;
};

// A plain PCM WAV file played from its own samples, converted to the
// output's format as the mixer asks for them: a long tune then takes the
// file's size in memory, not four times it decoded whole (and twice that
// more while decoding). Fed by an effect hook on a channel that loops a
// little silence; the hook writes the tune over it, in the mixer's thread.
struct FXSnd::WaveStream {
    QByteArray file;
    qsizetype data = 0, size = 0;  // the samples, in file
    SDL_AudioFormat format = AUDIO_S16LSB;
    int channels = 1, rate = 22050, bytesPerFrame = 2;

    // One play, touched by the mixer's thread only while the channel plays.
    SDL_AudioStream* stream = nullptr;
    qsizetype fed = 0;
    bool tailFed = false;
    qint64 expected = 0;  // output frames the tune makes
    bool ended = false;
    int channel = -1;
    int outputBytesPerFrame = 4;
    std::atomic<qint64> frames{0};  // output frames given so far

    ~WaveStream() { endPlay(); }
    void endPlay()
    {
        if (stream)
            rt::audio::mix().SDL_FreeAudioStream(stream);
        stream = nullptr;
    }
    double lengthMs() const { return double(size / bytesPerFrame) * 1000.0 / rate; }
};

namespace {
// The music stream plays one MIDI file at a time; this player has it.
FXSnd* gMidiOwner = nullptr;

// MIDI tunes are made on a thread of their own: the synthesiser the mixer
// makes for each reads and parses the sound font (some 170 reads), which
// would hold up the window that asked for it. One at a time; the pool waits
// for the last one when the program ends.
QThreadPool& musicLoader()
{
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(2000);
        return true;
    }();
    (void)once;
    return pool;
}

// The frames of silence the streaming channel loops (only its length matters).
constexpr int kSilenceFrames = 1024;
// How much of the file goes into the converter at a time.
constexpr qsizetype kFeedBytes = 16384;
// The converter keeps the last few hundred frames of a resampled tune back,
// even when told the tune is over: silence after it pushes them out.
constexpr int kTailFrames = 2048;

quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }

// The samples of a WAV file the converter takes as they are: PCM of 8, 16 or
// 32 bits or 32-bit floats, 1 to 8 channels. Anything else (compressed, 24
// bits, damaged headers) gives nothing, and the mixer's own loader has it.
std::shared_ptr<FXSnd::WaveStream> plainWave(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return nullptr;
    auto w = std::make_shared<FXSnd::WaveStream>();
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const char* p = file.constData() + at;
        const qsizetype size = le32(p + 4);
        const qsizetype body = at + 8;
        if (std::memcmp(p, "fmt ", 4) == 0 && size >= 16 && body + 16 <= file.size()) {
            quint16 tag = le16(p + 8);
            const int channels = le16(p + 10);
            const quint32 rate = le32(p + 12);
            const int bits = le16(p + 22);
            if (tag == 0xFFFE && size >= 40 && body + 40 <= file.size())
                tag = le16(p + 8 + 24);  // the extensible form names its kind in its sub-format
            if (tag == 1 && bits == 8)
                w->format = AUDIO_U8;
            else if (tag == 1 && bits == 16)
                w->format = AUDIO_S16LSB;
            else if (tag == 1 && bits == 32)
                w->format = AUDIO_S32LSB;
            else if (tag == 3 && bits == 32)
                w->format = AUDIO_F32LSB;
            else
                return nullptr;
            if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
                return nullptr;
            w->channels = channels;
            w->rate = int(rate);
            w->bytesPerFrame = channels * bits / 8;
            haveFormat = true;
        } else if (std::memcmp(p, "data", 4) == 0) {
            if (!haveFormat)
                return nullptr;
            // A file cut short plays what it has, in whole frames.
            const qsizetype have = std::min(size, file.size() - body);
            w->data = body;
            w->size = have - have % w->bytesPerFrame;
            w->file = file;
            return w;
        }
        at = body + size + (size & 1);
    }
    return nullptr;
}

// Overwrites the channel's silence with the tune's next samples, then
// silence; once the tune is out, the channel is let expire, and its end
// comes as any channel's end does.
void streamWave(int, void* buffer, int len, void* udata)
{
    auto* w = static_cast<FXSnd::WaveStream*>(udata);
    auto* out = static_cast<Uint8*>(buffer);
    const qint64 left = w->expected - w->frames.load(std::memory_order_relaxed);
    const int want = int(std::min<qint64>(len, std::max<qint64>(0, left) * w->outputBytesPerFrame));
    int done = 0;
    while (w->stream && done < want) {
        const int got = rt::audio::mix().SDL_AudioStreamGet(w->stream, out + done, want - done);
        if (got < 0)
            break;
        done += got;
        if (done >= want)
            break;
        if (w->fed < w->size) {
            const qsizetype n = std::min(kFeedBytes, w->size - w->fed);
            if (rt::audio::mix().SDL_AudioStreamPut(w->stream, w->file.constData() + w->data + w->fed, int(n)) != 0)
                break;
            w->fed += n;
        } else if (!w->tailFed) {
            w->tailFed = true;
            const std::vector<char> silence(std::size_t(kTailFrames) * std::size_t(w->bytesPerFrame),
                                            w->format == AUDIO_U8 ? char(0x80) : char(0));
            rt::audio::mix().SDL_AudioStreamPut(w->stream, silence.data(), int(silence.size()));
            rt::audio::mix().SDL_AudioStreamFlush(w->stream);
        } else if (got == 0) {
            break;  // all given
        }
    }
    if (done < len)
        std::memset(out + done, 0, std::size_t(len) - std::size_t(done));  // a 16-bit output: zero is silence
    w->frames.fetch_add(done / w->outputBytesPerFrame, std::memory_order_relaxed);
    if (done < len && !w->ended) {
        w->ended = true;
        rt::audio::mix().Mix_ExpireChannel(w->channel, 1);
    }
}

void countFrames(int, void*, int len, void* udata)
{
    auto* wave = static_cast<FXSnd::WaveState*>(udata);
    wave->frames.fetch_add(len / wave->bytesPerFrame, std::memory_order_relaxed);
}

bool looksLikeMidi(const QString& path, const QByteArray& head)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mid") || suffix == QLatin1String("midi") || suffix == QLatin1String("rmi"))
        return true;
    return head.startsWith("MThd") || (head.startsWith("RIFF") && head.mid(8, 4) == "RMID");
}
}

// A tune that nobody took (its player was given another file or destroyed
// while it was made) is freed with the last hold on it.
struct FXSnd::MusicLoad {
    QByteArray bytes;  // the tune as the gate read it: the synthesiser reads it from here
    std::atomic<_Mix_Music*> music{nullptr};
    int formatEpoch = 0;
    ~MusicLoad()
    {
        if (_Mix_Music* m = music.exchange(nullptr); m && rt::audio::isOpen())
            rt::audio::mix().Mix_FreeMusic(m);
    }
};

FXSnd::FXSnd(QObject* parent) : QObject(parent)
{
    midiEnd_.setParent(this);
    midiEnd_.setObjectName(QStringLiteral("midiEnd"));
    midiEnd_.setSingleShot(true);
    midiEnd_.setTimerType(Qt::PreciseTimer);
    connect(&midiEnd_, &QTimer::timeout, this, [this] {
        // A timer waits at most 24.8 days: a longer tune takes several waits.
        if (double(midiClock_.elapsed()) < midiLengthMs_)
            armMidiEnd();
        else
            finishedByItself(generation_);
    });
}

FXSnd::~FXSnd()
{
    stop();
    releaseChannel();
    freeMixerObjects();
    if (gMidiOwner == this)
        gMidiOwner = nullptr;
}

void FXSnd::freeMixerObjects()
{
    rt::audio::freeChunk(chunk_);
    rt::audio::freeChunk(silence_);
    silence_ = nullptr;
    stream_.reset();
    if (music_ && rt::audio::isOpen())
        rt::audio::mix().Mix_FreeMusic(music_);  // never outlives the output (outputClosing)
    chunk_ = nullptr;
    music_ = nullptr;
    midiBytes_.clear();
    musicLoad_.reset();  // a tune still being made is freed when it is done
    midiPending_ = false;
}

void FXSnd::releaseChannel()
{
    if (channel_ >= 0)
        rt::audio::releaseChannel(channel_);
    channel_ = -1;
}

// The synthesiser of a MIDI tune belongs to the output: it goes with it, and
// the next play loads the file again. A decoded WAV is plain memory and stays.
void FXSnd::outputClosing()
{
    if (!music_)
        return;
    rt::audio::mix().Mix_FreeMusic(music_);
    music_ = nullptr;
    midiBytes_.clear();
    loaded_ = false;
}

void FXSnd::setFileName(const QString& path)
{
    if (path == fileName_)
        return;
    stop();
    freeMixerObjects();
    kind_ = Kind::None;
    loaded_ = false;
    midiLengthMs_ = -1;
    stoppedPosition_ = 0;
    if (wave_)
        wave_->frames = 0;
    fileName_ = path;
}

void FXSnd::setCommand(rt::Long command)
{
    command_ = command;
    if (command == CommandPlay)
        play();
    else if (command == CommandStop)
        stop();
}

// Decodes the selected file once, at its first play (a MIDI synthesiser
// loads its sound font then, which takes a moment), and again when the
// output has come back in another format, or has taken the MIDI tune with it.
void FXSnd::load()
{
    if (!fileName_.isEmpty())
        rt::audio::open();  // after a quiet spell, opens the output again
    if (loaded_ && chunk_ && formatEpoch_ != rt::audio::formatEpoch()) {
        freeMixerObjects();
        loaded_ = false;
    }
    if (loaded_)
        return;
    loaded_ = true;
    kind_ = Kind::None;
    if (fileName_.isEmpty() || !rt::audio::isOpen())
        return;
    formatEpoch_ = rt::audio::formatEpoch();
    // A MIDI tune by its name first, by its contents when the name says
    // nothing; read through the gate, within the bounds of its kind. A file
    // refused there plays nothing, as a missing one.
    const QString path = rt::resolvePath(fileName_);
    const bool midiName = looksLikeMidi(path, {});
    std::optional<QByteArray> read = rt::tryReadDataFile(fileName_, midiName ? rt::FileKind::Midi : rt::FileKind::Wave);
    if (!read)
        return;
    const QByteArray bytes = *std::move(read);
    if (looksLikeMidi(path, bytes.left(16))) {
        const rt::FileLimits& midi = rt::limitsOf(rt::FileKind::Midi);
        if (bytes.size() > midi.maxBytes)
            return;
        // The synthesiser keeps every event of the tune: too many, and it is not loaded.
        const controls::MidiScan scan = controls::scanMidiFile(bytes, std::uint64_t(midi.maxEvents));
        if (scan.tooManyEvents)
            return;
        midiLengthMs_ = std::isfinite(scan.lengthMs) ? scan.lengthMs : -1;
        kind_ = Kind::Midi;
        auto job = std::make_shared<MusicLoad>();
        job->bytes = bytes;
        job->formatEpoch = formatEpoch_;
        musicLoad_ = job;
        QPointer<FXSnd> self(this);
        musicLoader().start([job, self] {
            SDL_RWops* rw = rt::audio::mix().SDL_RWFromConstMem(job->bytes.constData(), int(job->bytes.size()));
            job->music = rw ? rt::audio::mix().Mix_LoadMUSType_RW(rw, MUS_MID, 1) : nullptr;
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app,
                    [job, self] {
                        if (self)
                            self->musicLoaded(job);
                    },
                    Qt::QueuedConnection);
        });
        return;
    }
    if ((stream_ = plainWave(bytes))) {
        kind_ = Kind::Wave;
        return;
    }
    SDL_RWops* rw = rt::audio::mix().SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    chunk_ = rw ? rt::audio::mix().Mix_LoadWAV_RW(rw, 1) : nullptr;  // decoded whole: the bytes may go
    if (!chunk_)
        return;
    if (!wave_)
        wave_ = std::make_shared<WaveState>();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    rt::audio::mix().Mix_QuerySpec(&rate, &format, &channels);
    wave_->bytesPerFrame = std::max(1, int(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    kind_ = Kind::Wave;
}

void FXSnd::play()
{
    stop();
    load();
    const quint64 generation = ++generation_;
    QPointer<FXSnd> self(this);
    auto finished = [self, generation] {
        if (self)
            self->finishedByItself(generation);
    };
    if (kind_ == Kind::Wave) {
        if (channel_ < 0)
            channel_ = rt::audio::acquireChannel();
        if (channel_ < 0)
            return;  // every channel taken: not heard
        rt::audio::onChannelFinished(channel_, finished);
        if (stream_) {
            if (!playStream()) {
                rt::audio::onChannelFinished(channel_, {});
                releaseChannel();
                return;
            }
            playing_ = true;
            return;
        }
        wave_->frames = 0;
        // Effects leave a channel when it stops, so the counter goes on afresh
        // for every play; it is hooked before the play so no frame escapes it.
        rt::audio::mix().Mix_RegisterEffect(channel_, countFrames, nullptr, wave_.get());
        if (rt::audio::mix().Mix_PlayChannel(channel_, chunk_, 0) < 0) {
            rt::audio::mix().Mix_UnregisterAllEffects(channel_);
            releaseChannel();
            return;
        }
        playing_ = true;
    } else if (kind_ == Kind::Midi) {
        if (gMidiOwner && gMidiOwner != this)
            gMidiOwner->stop();
        gMidiOwner = this;
        rt::audio::onMusicFinished({});
        rt::audio::haltMusic();
        playing_ = true;
        if (music_) {
            startMidi();
        } else {
            midiPending_ = true;  // the tune starts once its synthesiser is made
            stoppedPosition_ = 0;
        }
    }
}

void FXSnd::startMidi()
{
    midiPending_ = false;
    const quint64 generation = generation_;
    QPointer<FXSnd> self(this);
    // The mixer reports a MIDI file's end seconds late (it waits for the
    // synthesiser's voices to die away): the end comes from the file's own
    // length when it can be read, from the mixer only otherwise.
    if (midiLengthMs_ < 0)
        rt::audio::onMusicFinished([self, generation] {
            if (self)
                self->finishedByItself(generation);
        });
    if (rt::audio::mix().Mix_PlayMusic(music_, 0) < 0) {
        rt::audio::onMusicFinished({});
        playing_ = false;
        return;
    }
    midiClock_.start();
    if (midiLengthMs_ >= 0)
        armMidiEnd();
}

void FXSnd::musicLoaded(const std::shared_ptr<MusicLoad>& load)
{
    if (load != musicLoad_)
        return;  // another file was chosen since: the tune goes with its load
    musicLoad_.reset();
    if (load->formatEpoch != rt::audio::formatEpoch() || !rt::audio::isOpen()) {
        loaded_ = false;  // made for an output that has gone: made again on the next play
        if (midiPending_) {
            midiPending_ = false;
            playing_ = false;
        }
        return;
    }
    music_ = load->music.exchange(nullptr);
    midiBytes_ = load->bytes;  // kept while the tune lives
    if (!music_) {
        kind_ = Kind::None;  // unreadable for the synthesiser: plays nothing
        if (midiPending_) {
            midiPending_ = false;
            playing_ = false;
        }
        return;
    }
    if (midiPending_ && playing_ && gMidiOwner == this)
        startMidi();
}

bool FXSnd::playStream()
{
    int rate = 0, channels = 0;
    Uint16 format = 0;
    rt::audio::mix().Mix_QuerySpec(&rate, &format, &channels);
    const int bytesPerFrame = std::max(1, int(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    WaveStream& w = *stream_;
    w.endPlay();
    w.stream = rt::audio::mix().SDL_NewAudioStream(w.format, Uint8(w.channels), w.rate, format, Uint8(channels), rate);
    if (!w.stream)
        return false;
    w.fed = 0;
    w.tailFed = false;
    w.expected = qint64(std::llround(double(w.size / w.bytesPerFrame) * rate / w.rate));
    w.ended = false;
    w.frames = 0;
    w.channel = channel_;
    w.outputBytesPerFrame = bytesPerFrame;
    const std::size_t silenceBytes = std::size_t(kSilenceFrames) * std::size_t(bytesPerFrame);
    if (!silence_ || silenceBuffer_.size() != silenceBytes) {
        rt::audio::freeChunk(silence_);
        silenceBuffer_.assign(silenceBytes, 0);
        silence_ = rt::audio::mix().Mix_QuickLoad_RAW(silenceBuffer_.data(), Uint32(silenceBytes));
        if (!silence_)
            return false;
    }
    // Hooked before the play, so that the first buffer already has the tune.
    rt::audio::mix().Mix_RegisterEffect(channel_, streamWave, nullptr, &w);
    if (rt::audio::mix().Mix_PlayChannel(channel_, silence_, -1) < 0) {
        rt::audio::mix().Mix_UnregisterAllEffects(channel_);
        return false;
    }
    return true;
}

void FXSnd::armMidiEnd()
{
    const double left = std::ceil(midiLengthMs_ - double(midiClock_.elapsed()));
    midiEnd_.start(int(std::clamp(left, 0.0, double(std::numeric_limits<int>::max()))));
}

rt::Long FXSnd::toLong(double ms)
{
    // Position and length are 32-bit: a tune of more than 24.8 days stops there.
    return rt::Long(std::llround(std::clamp(ms, 0.0, double(std::numeric_limits<rt::Long>::max()))));
}

void FXSnd::stop()
{
    if (!playing_)
        return;
    ++generation_;  // what the halt reports now is no end by itself
    if (kind_ == Kind::Wave) {
        releaseChannel();  // halts it, without a Notify
    } else if (kind_ == Kind::Midi) {
        stoppedPosition_ = Position();
        midiPending_ = false;
        midiEnd_.stop();
        if (gMidiOwner == this) {
            rt::audio::onMusicFinished({});
            rt::audio::haltMusic();
        }
    }
    playing_ = false;
}

void FXSnd::finishedByItself(quint64 generation)
{
    if (generation != generation_ || !playing_)
        return;  // a play that was stopped or replaced since
    if (kind_ == Kind::Midi) {
        stoppedPosition_ = midiLengthMs_ >= 0 ? toLong(midiLengthMs_) : toLong(double(midiClock_.elapsed()));
        midiEnd_.stop();
        if (gMidiOwner == this) {
            rt::audio::onMusicFinished({});
            rt::audio::haltMusic();  // cuts the synthesiser's release tail
        }
    } else if (kind_ == Kind::Wave) {
        releaseChannel();
    }
    playing_ = false;
    rt::runHandler([this] { Q_EMIT Notify(); });
}

rt::Long FXSnd::Position() const
{
    if (kind_ == Kind::Wave && stream_) {
        // The channel goes on a moment past the tune's end, in silence.
        const int rate = std::max(1, rt::audio::outputRate());
        const double ms = double(stream_->frames.load(std::memory_order_relaxed)) * 1000.0 / rate;
        return rt::Long(std::min(ms, std::floor(stream_->lengthMs())));
    }
    if (kind_ == Kind::Wave && wave_) {
        const int rate = std::max(1, rt::audio::outputRate());
        return rt::Long(wave_->frames.load(std::memory_order_relaxed) * 1000 / rate);
    }
    if (kind_ == Kind::Midi) {
        if (!playing_ || midiPending_)
            return stoppedPosition_;
        double ms = double(midiClock_.elapsed());
        if (midiLengthMs_ >= 0)
            ms = std::min(ms, midiLengthMs_);
        return toLong(ms);
    }
    return 0;
}

rt::Long FXSnd::lengthMs()
{
    load();
    if (kind_ == Kind::Wave && stream_)
        return rt::Long(std::floor(stream_->lengthMs()));
    if (kind_ == Kind::Wave && chunk_ && wave_) {
        const int rate = std::max(1, rt::audio::outputRate());
        return rt::Long(qint64(chunk_->alen / Uint32(wave_->bytesPerFrame)) * 1000 / rate);
    }
    if (kind_ == Kind::Midi && midiLengthMs_ >= 0)
        return toLong(midiLengthMs_);
    return -1;
}

void FXSnd::stopMedia() { stop(); }
