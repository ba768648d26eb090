// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/FXTimer.h"

#include "runtime/Handler.h"

FXTimer::FXTimer(QObject* parent) : QObject(parent) { connect(&timer_, &QTimer::timeout, this, &FXTimer::tick); }

void FXTimer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void FXTimer::setInterval(rt::Long milliseconds)
{
    interval_ = milliseconds < 0 ? 0 : milliseconds;
    restart();
}

void FXTimer::setResolution(rt::Long milliseconds)
{
    resolution_ = milliseconds < 0 ? 0 : milliseconds;
    restart();
}

void FXTimer::setPeriodic(bool periodic)
{
    periodic_ = periodic;
    restart();
}

void FXTimer::stopMedia()
{
    enabled_ = false;
    timer_.stop();
}

void FXTimer::restart()
{
    timer_.stop();
    if (!enabled_ || interval_ <= 0)
        return;
    // Coarse timers may be up to 5 % late; a fine resolution asks for precision.
    timer_.setTimerType(resolution_ < 50 ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer_.setSingleShot(!periodic_);
    timer_.start(int(interval_));
}

void FXTimer::tick()
{
    if (inHandler_)
        return;  // the previous tick's handler is pumping events: skip this one
    if (!periodic_) {
        enabled_ = false;
        timer_.stop();
    }
    inHandler_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inHandler_};
    rt::runHandler([this] { Q_EMIT Timer(); });
}
