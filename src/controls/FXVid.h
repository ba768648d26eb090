// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"
#include "runtime/Types.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>

namespace controls {
class VideoPlayback;
}

// A video area. Writing FileName (a program path to an AVI file) plays that
// clip in the area at once, replacing a clip still running, with its sound
// track if it has one; the program issues no play or stop command. Frames are
// decoded on a worker thread and shown at their timestamps, scaled into the
// area with their aspect kept, on black. A clip whose file is missing or does
// not decode shows nothing and is no error. A clip written while the control
// is hidden starts when it is shown; hiding the control, unloading its form
// or destroying it stops the clip. After the last frame the area keeps it.
class FXVid : public QWidget, public rt::MediaStoppable {
    Q_OBJECT
public:
    explicit FXVid(QWidget* parent = nullptr);
    ~FXVid() override;

    QString FileName() const { return fileName_; }
    void setFileName(const QString& path);

    bool Visible() const { return !isHidden(); }

    void stopMedia() override;

    // Not members of the control: for the program's own checks.
    bool isPlaying() const;
    bool hasSoundTrack() const { return hasSound_; }
    int framesShown() const { return framesShown_; }
    const QImage& currentFrame() const { return frame_; }

Q_SIGNALS:
    // A clip has shown its last frame (or could not be opened).
    void clipFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class controls::VideoPlayback;
    void start();
    void stopClip();
    void frameReady(quint64 generation, const QImage& frame);
    void playbackEnded(quint64 generation, bool opened, bool sound);

    QString fileName_;
    bool pending_ = false;
    bool hasSound_ = false;
    int framesShown_ = 0;
    quint64 generation_ = 0;
    int channel_ = -1;  // the sound track's mixer channel, kept for the control's life
    QImage frame_;
    std::unique_ptr<controls::VideoPlayback> playback_;
};
