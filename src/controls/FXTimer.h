// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"
#include "runtime/Types.h"

#include <QObject>
#include <QTimer>

// An invisible timer: raises Timer every Interval milliseconds while Enabled.
// The screens' window timers are FXTimers too (Enabled + Interval + Timer).
// Design settings: Interval (ms, 0 = never ticks), Resolution (ms; below 50
// the ticks are kept precise), Periodic (false: one tick, then it disables
// itself) and the initial Enabled. Writing Enabled or Interval restarts the
// countdown. A tick that comes while the Timer handler of the previous tick
// is still running (it pumps events) is dropped, so handlers never overlap.
class FXTimer : public QObject, public rt::MediaStoppable {
    Q_OBJECT
public:
    explicit FXTimer(QObject* parent = nullptr);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    rt::Long Interval() const { return interval_; }
    void setInterval(rt::Long milliseconds);

    rt::Long Resolution() const { return resolution_; }
    void setResolution(rt::Long milliseconds);

    bool Periodic() const { return periodic_; }
    void setPeriodic(bool periodic);

    // The form unloads: no more ticks.
    void stopMedia() override;

Q_SIGNALS:
    void Timer();

private:
    void restart();
    void tick();

    QTimer timer_;
    bool enabled_ = false;
    rt::Long interval_ = 0;
    rt::Long resolution_ = 50;
    bool periodic_ = true;
    bool inHandler_ = false;
};
