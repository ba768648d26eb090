#include "controls/FXVid.h"

#include <QPainter>

namespace controls {
class VideoPlayback {};
}

FXVid::FXVid(QWidget* parent) : QWidget(parent) {}

FXVid::~FXVid() { stopClip(); }

void FXVid::setFileName(const QString& path)
{
    fileName_ = path;
    stopClip();
    pending_ = true;
    if (isVisible())
        start();
}

void FXVid::stopMedia() { stopClip(); }

bool FXVid::isPlaying() const { return bool(playback_); }

void FXVid::paintEvent(QPaintEvent*)
{
    if (frame_.isNull())
        return;
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QSize s = frame_.size().scaled(size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), frame_);
}

void FXVid::showEvent(QShowEvent*)
{
    if (pending_)
        start();
}

void FXVid::hideEvent(QHideEvent*) { stopClip(); }

void FXVid::start() { pending_ = false; }

void FXVid::stopClip()
{
    ++generation_;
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
    playback_.reset();
    Q_EMIT clipFinished();
}
