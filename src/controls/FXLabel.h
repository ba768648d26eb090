// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "controls/LabelFont.h"
#include "runtime/Form.h"
#include "runtime/Types.h"

#include <QImage>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

// A text area with a background picture, text effects, an animation and
// vertical scrolling of its text. The caption is always plain text, laid out
// word-wrapped in the label's width with the program's text layout
// (controls/TextLayout.h); a text taller than the label is shown from
// ScrollOffset.
//
// The animation: while `Animated` is true the label plays runs of the
// animation chosen by AnimationStyle (about one second each), and raises
// Notify once at the end of every finished run. A run starts when the label
// becomes visible, when Animated is written true, and when the caption
// changes; a run cut short by a new start raises nothing. After a run the next
// one follows while AnimationLoop is true, or until AnimationCount runs have
// been played; AnimationHold keeps the finished text still for a moment
// between runs of a loop. Every run ends with the text shown.
//
// The text windows' design settings (the opening animation that loops until
// the window's Notify handler changes it):
//     label->setAnimationStyle(4); label->setAnimationLoop(true);
//     label->setAnimationHold(true); label->setAnimated(true);
// A label that is never set Animated never animates and never notifies.
class FXLabel : public QWidget, public rt::MediaStoppable {
    Q_OBJECT
public:
    // The numbers the screens write, by name (the numbers stay valid).
    enum : rt::Integer {  // TextEffect
        TextEffectNone = 0,
        TextEffectWipe = 1,
        TextEffectFade = 10,
        TextEffectCurtain = 53,
    };
    enum : rt::Integer {  // AnimationStyle
        AnimationRise = 0,
        AnimationSlideFromLeft = 1,
        AnimationSlideFromBelow = 2,
        AnimationZoom = 3,
        AnimationBounce = 4,
    };

    explicit FXLabel(QWidget* parent = nullptr);
    ~FXLabel() override;

    void setIndex(int index) { index_ = index; }
    int Index() const { return index_; }

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setCaption(const char* caption) { setCaption(QString::fromUtf8(caption)); }

    // Font: Arial 8.25 points by default; FXMode->Font().setSize(12).
    controls::FontRef Font();
    void setFont(const controls::FontSpec& settings);
    void setFont(const QFont& font) { setFont(controls::FontSpec::fromFont(font)); }
    // Also sets the font's size to TextSize points (Arial), 9 to 14 in use.
    rt::Integer TextSize() const { return textSize_; }
    void setTextSize(rt::Integer size);

    // Design setting: a caption taller than the label is drawn in a smaller
    // size, down to 6 points, until it fits (off by default: the text keeps its
    // size and a scroll bar or the offset shows the rest).
    bool ShrinkToFit() const { return shrinkToFit_; }
    void setShrinkToFit(bool shrink);
    // The font the caption is drawn in now (the shrunk one, if it had to).
    QFont shownFont() const;

    rt::Long ForeColor() const { return foreColor_; }
    void setForeColor(rt::Long colour);  // 0x00BBGGRR

    // Design setting: the lines' horizontal alignment (left by default;
    // Qt::AlignHCenter centres a title).
    Qt::Alignment Alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment horizontal);

    bool Visible() const { return !isHidden(); }
    void Refresh();

    // Drawn behind the text from the label's top left corner, repeated when
    // smaller than the label; empty clears (the form shows through).
    const QImage& BackPicture() const { return backPicture_; }
    void setBackPicture(const QImage& picture);

    // The text's top relative to the label's top, in pixels; negative moves
    // the text up.
    rt::Integer ScrollOffset() const { return scrollOffset_; }
    void setScrollOffset(rt::Integer offset);

    // How the next caption appears: 0 at once, 1 a wipe from left to right,
    // 10 a fade-in, 53 a curtain opening line by line from the top (other
    // values: a fade-in).
    rt::Integer TextEffect() const { return textEffect_; }
    void setTextEffect(rt::Integer effect) { textEffect_ = effect; }
    // 0 plain; 7 (and other non-zero values) a soft dark drop shadow, for
    // light text on a busy picture.
    enum : rt::Long { TextStylePlain = 0, TextStyleShadow = 7 };
    rt::Long TextStyle() const { return textStyle_; }
    void setTextStyle(rt::Long style);
    // A soft yellow glow behind the text area.
    bool Highlight() const { return highlight_; }
    void setHighlight(bool highlight);

    // The word being read aloud: characters [start, start + length) of the
    // caption drawn on a highlighter's yellow; a length of 0 clears it. A new
    // caption clears it too.
    void setMarkedRange(int start, int length);
    int markedStart() const { return markStart_; }
    int markedLength() const { return markLength_; }
    // Where those characters are drawn, in the label's pixels (one rectangle
    // a line); empty when nothing is marked.
    QVector<QRectF> markedRects() const;

    bool Animated() const { return animated_; }
    void setAnimated(bool animated);
    // 0 a fade-in rising into place; 1 a slide from the left; 2 a slide from
    // below; 3 a zoom; 4 a bounce: the text springs up from small with an
    // overshoot. Other values play as 0.
    rt::Integer AnimationStyle() const { return animationStyle_; }
    void setAnimationStyle(rt::Integer style) { animationStyle_ = style; }
    rt::Integer AnimationCount() const { return animationCount_; }
    void setAnimationCount(rt::Integer count) { animationCount_ = count; }
    bool AnimationLoop() const { return animationLoop_; }
    void setAnimationLoop(bool loop) { animationLoop_ = loop; }
    bool AnimationHold() const { return animationHold_; }
    void setAnimationHold(bool hold) { animationHold_ = hold; }

    // Whether an animation run or a text effect is playing now.
    bool animationRunning() const { return runStart_ >= 0; }
    bool textEffectRunning() const { return effectStart_ >= 0; }
    // Runs finished since the last start (for the gallery and tests).
    int finishedRuns() const { return runsDone_; }

    void stopMedia() override;

Q_SIGNALS:
    void Click();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Notify();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startRuns();
    void startRun();
    void tick();
    void ensureTicking();
    void paintText(QPainter& p, double progress) const;
    QVector<QRectF> rangeRects(int start, int length) const;

    int index_ = -1;
    QString caption_;
    controls::FontSpec fontSpec_;
    rt::Integer textSize_ = 8;
    bool shrinkToFit_ = false;
    rt::Long foreColor_ = 0;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    QImage backPicture_;
    rt::Integer scrollOffset_ = 0;
    rt::Integer textEffect_ = 0;
    rt::Long textStyle_ = 0;
    bool highlight_ = false;

    int markStart_ = 0, markLength_ = 0;

    bool animated_ = false;
    rt::Integer animationStyle_ = 0;
    rt::Integer animationCount_ = 1;
    bool animationLoop_ = false;
    bool animationHold_ = false;

    // Animation state: start times on the effect clock, -1 when idle.
    qint64 runStart_ = -1;
    qint64 holdUntil_ = -1;
    int runsDone_ = 0;
    bool pendingStart_ = false;
    qint64 effectStart_ = -1;
    rt::Integer effectPlaying_ = 0;
    QTimer ticker_;
};
