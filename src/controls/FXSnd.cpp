#include "controls/FXSnd.h"

#include "runtime/Handler.h"

#include "controls/MidiLength.h"
#include "runtime/Audio.h"
#include "runtime/DataPath.h"
#include "runtime/Mixer.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <limits>

// Frames the mixer has taken from this player's channel since the play began:
// counted by an effect hook on that channel, in the mixer's thread.
struct FXSnd::WaveState {
    std::atomic<qint64> frames{0};
    int bytesPerFrame = 4;
};

namespace {
// The music stream plays one MIDI file at a time; this player has it.
FXSnd* gMidiOwner = nullptr;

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
    if (music_ && rt::audio::isOpen())
        rt::audio::mix().Mix_FreeMusic(music_);  // never outlives the output (outputClosing)
    chunk_ = nullptr;
    music_ = nullptr;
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
    const QString path = rt::resolvePath(fileName_);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;  // a missing sound plays nothing
    const QByteArray bytes = file.readAll();
    const QByteArray native = QFile::encodeName(path);
    if (looksLikeMidi(path, bytes.left(16))) {
        midiLengthMs_ = controls::midiFileLengthMs(bytes);
        if (!std::isfinite(midiLengthMs_))
            midiLengthMs_ = -1;
        music_ = rt::audio::mix().Mix_LoadMUS(native.constData());
        if (music_)
            kind_ = Kind::Midi;
        return;
    }
    chunk_ = rt::audio::mix().Mix_LoadWAV(native.constData());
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
        wave_->frames = 0;
        // Effects leave a channel when it stops, so the counter goes on afresh
        // for every play; it is hooked before the play so no frame escapes it.
        rt::audio::mix().Mix_RegisterEffect(channel_, countFrames, nullptr, wave_.get());
        rt::audio::onChannelFinished(channel_, finished);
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
        // The mixer reports a MIDI file's end seconds late (it waits for the
        // synthesiser's voices to die away): the end comes from the file's own
        // length when it can be read, from the mixer only otherwise.
        if (midiLengthMs_ < 0)
            rt::audio::onMusicFinished(finished);
        if (rt::audio::mix().Mix_PlayMusic(music_, 0) < 0) {
            rt::audio::onMusicFinished({});
            return;
        }
        midiClock_.start();
        if (midiLengthMs_ >= 0)
            armMidiEnd();
        playing_ = true;
    }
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
    if (kind_ == Kind::Wave && wave_) {
        const int rate = std::max(1, rt::audio::outputRate());
        return rt::Long(wave_->frames.load(std::memory_order_relaxed) * 1000 / rate);
    }
    if (kind_ == Kind::Midi) {
        if (!playing_)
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
    if (kind_ == Kind::Wave && chunk_ && wave_) {
        const int rate = std::max(1, rt::audio::outputRate());
        return rt::Long(qint64(chunk_->alen / Uint32(wave_->bytesPerFrame)) * 1000 / rate);
    }
    if (kind_ == Kind::Midi && midiLengthMs_ >= 0)
        return toLong(midiLengthMs_);
    return -1;
}

void FXSnd::stopMedia() { stop(); }
