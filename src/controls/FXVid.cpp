// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/FXVid.h"

#include "controls/ClipDecoder.h"

#include "runtime/Audio.h"
#include "runtime/DataFile.h"
#include "runtime/Mixer.h"

#include <QPainter>
#include <atomic>
#include <chrono>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace controls {
namespace {
// The sound track is decoded before the clip starts: 48 MB is 4.5 minutes of
// the mixer's 44.1 kHz stereo, far beyond any clip of the program.
constexpr std::size_t kMaxSoundBytes = std::size_t(48) << 20;
}

// One clip being played: a worker thread decodes it, starts its sound track
// on the player's channel and hands the frames to the widget at their times.
class VideoPlayback {
public:
    // The clip is read through the gate's descriptor, by a name that opens
    // that very file again: what was checked is what the decoders see.
    VideoPlayback(FXVid* owner, rt::DataFile file, quint64 generation, int channel)
        : owner_(owner), file_(std::move(file)), path_(file_.reopenPath()), generation_(generation), channel_(channel)
    {
        thread_ = std::thread([this] { run(); });
    }

    ~VideoPlayback()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (channel_ >= 0)
            rt::audio::mix().Mix_HaltChannel(channel_);
        if (chunk_)
            rt::audio::mix().Mix_FreeChunk(chunk_);  // the samples are ours: freed with pcm_
    }

    bool running() const { return !finished_; }

private:
    void run()
    {
        bool opened = false;
        bool sound = false;
        try {
            if (auto clip = ClipDecoder::open(path_)) {
                opened = true;
                sound = startSoundTrack(*clip);
                post([generation = generation_, sound](FXVid* v) {
                    if (v->generation_ == generation)
                        v->hasSound_ = sound;
                });
                playVideo(*clip);
            }
        } catch (const std::bad_alloc&) {
            // A clip too big for the memory left is not shown, as one that does not decode.
        }
        finished_ = true;
        post([generation = generation_, opened, sound](FXVid* v) { v->playbackEnded(generation, opened, sound); });
    }

    template <class F> void post(F f)
    {
        FXVid* owner = owner_;
        // Queued to the widget's thread; dropped if the widget is gone by then.
        QMetaObject::invokeMethod(
            owner, [owner, f] { f(owner); }, Qt::QueuedConnection);
    }

    // The whole sound track, decoded up front into the mixer's format (the
    // clips are short), then started: the clock of the pictures starts with it.
    // The track is read through an input of its own, the pictures through the
    // first one.
    bool startSoundTrack(ClipDecoder& clip)
    {
        clockStart_ = std::chrono::steady_clock::now();
        if (channel_ < 0 || !rt::audio::isOpen())
            return clip.hasSoundTrack();
        auto track = ClipDecoder::open(path_);
        if (!track ||
            !track->decodeSound(rt::audio::outputRate(), kMaxSoundBytes, pcm_, [this] { return bool(stop_); }))
            return false;
        if (stop_)
            return true;
        chunk_ = rt::audio::mix().Mix_QuickLoad_RAW(pcm_.data(), Uint32(pcm_.size()));
        clockStart_ = std::chrono::steady_clock::now();
        if (chunk_)
            rt::audio::mix().Mix_PlayChannel(channel_, chunk_, 0);
        return true;
    }

    // Sleeps until the clip's clock reaches ms; false when told to stop.
    bool waitUntil(double ms)
    {
        using namespace std::chrono;
        const auto due = clockStart_ + duration_cast<steady_clock::duration>(duration<double, std::milli>(ms));
        while (!stop_) {
            const auto now = steady_clock::now();
            if (now >= due)
                return true;
            std::this_thread::sleep_for(std::min<steady_clock::duration>(due - now, milliseconds(10)));
        }
        return false;
    }

    void playVideo(ClipDecoder& clip)
    {
        const double end = clip.decodeFrames([this](const QImage& image, double ms) {
            if (stop_ || !waitUntil(ms))
                return false;
            post([generation = generation_, image](FXVid* v) { v->frameReady(generation, image); });
            return true;
        });
        if (end >= 0 && !stop_)
            waitUntil(end);  // the last frame stays for its own duration
    }

    FXVid* owner_;
    rt::DataFile file_;
    QByteArray path_;
    quint64 generation_;
    int channel_;
    std::vector<uint8_t> pcm_;
    Mix_Chunk* chunk_ = nullptr;
    std::chrono::steady_clock::time_point clockStart_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};
}

FXVid::FXVid(QWidget* parent) : QWidget(parent) { }

FXVid::~FXVid()
{
    stopClip();
    if (channel_ >= 0)
        rt::audio::releaseChannel(channel_);
}

void FXVid::setFileName(const QString& path)
{
    fileName_ = path;
    stopClip();
    frame_ = QImage();
    hasSound_ = false;
    framesShown_ = 0;
    update();
    pending_ = true;
    if (isVisible())
        start();
}

void FXVid::stopMedia()
{
    stopClip();
    pending_ = false;
}

bool FXVid::isPlaying() const { return playback_ && playback_->running(); }

void FXVid::paintEvent(QPaintEvent*)
{
    if (frame_.isNull())
        return;  // no clip: the form shows through
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize s = frame_.size().scaled(size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), frame_);
}

void FXVid::showEvent(QShowEvent*)
{
    if (pending_)
        start();
}

void FXVid::hideEvent(QHideEvent*) { stopClip(); }

void FXVid::start()
{
    pending_ = false;
    stopClip();
    if (fileName_.isEmpty())
        return;
    // A file the gate refuses (not a regular file, beyond a clip's bounds)
    // shows nothing, as a missing one.
    std::optional<rt::DataFile> file = rt::DataFile::tryOpen(fileName_, rt::FileKind::Clip);
    if (!file) {
        const quint64 generation = generation_;
        QMetaObject::invokeMethod(
            this, [this, generation] { playbackEnded(generation, false, false); }, Qt::QueuedConnection);
        return;
    }
    if (channel_ < 0)
        channel_ = rt::audio::acquireChannel();
    playback_ = std::make_unique<controls::VideoPlayback>(this, *std::move(file), generation_, channel_);
}

void FXVid::stopClip()
{
    ++generation_;  // frames still on their way are dropped
    playback_.reset();
}

void FXVid::frameReady(quint64 generation, const QImage& frame)
{
    if (generation != generation_)
        return;
    frame_ = frame;
    ++framesShown_;
    update();
}

void FXVid::playbackEnded(quint64 generation, bool, bool sound)
{
    if (generation != generation_)
        return;
    hasSound_ = sound;
    Q_EMIT clipFinished();
}
