// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/FXLabel.h"

#include "controls/Accessible.h"

#include "controls/ShapeClock.h"
#include "controls/TextLayout.h"
#include "runtime/Colour.h"
#include "runtime/Handler.h"
#include "runtime/Mouse.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {
constexpr qint64 kRunMs = 1000;         // one animation run
constexpr qint64 kHoldMs = 500;         // the still text between runs of a held loop
constexpr qint64 kEffectMs = 700;       // a caption's reveal
constexpr int kTallText = INT_MAX / 4;  // the layout's unbounded height, as TextLayout measures

double easeOutCubic(double t) { return 1.0 - std::pow(1.0 - t, 3.0); }

// Overshoots past 1 and settles back: the spring of the bounce animation.
double easeOutBack(double t)
{
    constexpr double c1 = 1.9;
    constexpr double c3 = c1 + 1.0;
    return 1.0 + c3 * std::pow(t - 1.0, 3.0) + c1 * std::pow(t - 1.0, 2.0);
}

}

FXLabel::FXLabel(QWidget* parent) : QWidget(parent)
{
    controls::installAccessibility();
    // Pointer moves over the label are its own: without tracking they would
    // go on to the form, whose MouseMove means "over the bare background".
    setMouseTracking(true);
    ticker_.setInterval(16);
    connect(&ticker_, &QTimer::timeout, this, &FXLabel::tick);
}

FXLabel::~FXLabel() = default;

void FXLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    markStart_ = markLength_ = 0;
    controls::announceTextChange(this);
    if (textEffect_ != TextEffectNone) {
        effectPlaying_ = textEffect_;
        effectStart_ = controls::effectclock::nowMs();
        ensureTicking();
    } else {
        effectStart_ = -1;
    }
    if (animated_)
        startRuns();
    update();
}

controls::FontRef FXLabel::Font()
{
    return controls::FontRef(fontSpec_, [this] { update(); });
}

void FXLabel::setFont(const controls::FontSpec& settings)
{
    fontSpec_ = settings;
    update();
}

void FXLabel::setTextSize(rt::Integer size)
{
    textSize_ = size;
    fontSpec_.name = QStringLiteral("Arial");
    fontSpec_.size = size;
    update();
}

void FXLabel::setShrinkToFit(bool shrink)
{
    shrinkToFit_ = shrink;
    update();
}

QFont FXLabel::shownFont() const
{
    QFont font = fontSpec_.toFont();
    if (!shrinkToFit_ || caption_.isEmpty())
        return font;
    const QString text = controls::normalizeLineBreaks(caption_);
    const int m = controls::kTextMargin;
    const int w = std::max(1, width() - 2 * m);
    const int room = height() - 2 * m;
    const int flags = (controls::kWrapFlags & ~int(Qt::AlignHorizontal_Mask)) | int(alignment_);
    // Half a point at a time: the largest size whose wrapped lines all fit.
    for (double size = fontSpec_.size; size > 6.0; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).boundingRect(QRect(0, 0, w, kTallText), flags, text).height() <= room)
            return font;
    }
    font.setPointSizeF(6.0);
    return font;
}

void FXLabel::setForeColor(rt::Long colour)
{
    foreColor_ = colour;
    update();
}

void FXLabel::setAlignment(Qt::Alignment horizontal)
{
    alignment_ = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

void FXLabel::Refresh()
{
    if (isVisible())
        repaint();
    else
        update();
}

void FXLabel::setBackPicture(const QImage& picture)
{
    backPicture_ = picture;
    update();
}

void FXLabel::setScrollOffset(rt::Integer offset)
{
    if (offset == scrollOffset_)
        return;
    scrollOffset_ = offset;
    update();
}

void FXLabel::setTextStyle(rt::Long style)
{
    textStyle_ = style;
    update();
}

void FXLabel::setHighlight(bool highlight)
{
    highlight_ = highlight;
    update();
}

void FXLabel::setMarkedRange(int start, int length)
{
    start = std::clamp(start, 0, int(caption_.size()));
    length = std::clamp(length, 0, int(caption_.size()) - start);
    if (start == markStart_ && length == markLength_)
        return;
    markStart_ = start;
    markLength_ = length;
    update();
}

QVector<QRectF> FXLabel::markedRects() const { return rangeRects(markStart_, markLength_); }

// The caption laid out as the painter's word-wrapped drawText lays it out
// (its line breaks as line separators, lines a leading apart), to find where
// a range of it is drawn.
QVector<QRectF> FXLabel::rangeRects(int start, int length) const
{
    QVector<QRectF> rects;
    if (length <= 0 || caption_.isEmpty())
        return rects;
    // Offsets of the caption in the drawn text, whose CRLF are single breaks.
    auto drawnOffset = [this](int at) {
        int removed = 0;
        for (int i = 0; i < at && i < caption_.size(); ++i)
            if (caption_[i] == u'\r' && i + 1 < caption_.size() && caption_[i + 1] == u'\n')
                ++removed;
        return at - removed;
    };
    QString text = controls::normalizeLineBreaks(caption_);
    text.replace(u'\n', QChar::LineSeparator);
    const QFont font = fontSpec_.toFont();
    const int m = controls::kTextMargin;
    const QRectF box(m, m + scrollOffset_, std::max(1, width() - 2 * m), kTallText);
    QTextLayout layout(text, font);
    QTextOption option(alignment_);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    const int a = drawnOffset(start), b = drawnOffset(start + length);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int from = std::max(a, line.textStart()), to = std::min(b, line.textStart() + line.textLength());
        if (from >= to)
            continue;
        const qreal x1 = line.cursorToX(from), x2 = line.cursorToX(to);
        rects.append(QRectF(box.x() + std::min(x1, x2) - 1, box.y() + line.y(), std::abs(x2 - x1) + 2, line.height()));
    }
    return rects;
}

// ---------------------------------------------------------------- animation

void FXLabel::setAnimated(bool animated)
{
    animated_ = animated;
    if (animated) {
        startRuns();
    } else {
        runStart_ = -1;
        holdUntil_ = -1;
        pendingStart_ = false;
        update();
    }
}

void FXLabel::startRuns()
{
    runsDone_ = 0;
    holdUntil_ = -1;
    if (!isVisible()) {
        // Runs play only on screen: this one waits until the label is shown.
        runStart_ = -1;
        pendingStart_ = true;
        return;
    }
    pendingStart_ = false;
    startRun();
}

void FXLabel::startRun()
{
    runStart_ = controls::effectclock::nowMs();
    ensureTicking();
    update();
}

void FXLabel::ensureTicking()
{
    if (!ticker_.isActive())
        ticker_.start();
}

void FXLabel::tick()
{
    const qint64 now = controls::effectclock::nowMs();
    if (effectStart_ >= 0 && now - effectStart_ >= kEffectMs)
        effectStart_ = -1;
    if (holdUntil_ >= 0 && now >= holdUntil_) {
        holdUntil_ = -1;
        startRun();
    }
    bool finished = false;
    if (runStart_ >= 0 && now - runStart_ >= kRunMs) {
        runStart_ = -1;
        ++runsDone_;
        finished = true;
        const bool more = animated_ && (animationLoop_ || runsDone_ < std::max<int>(1, animationCount_));
        if (more) {
            if (animationHold_)
                holdUntil_ = now + kHoldMs;
            else
                startRun();
        }
    }
    if (runStart_ < 0 && holdUntil_ < 0 && effectStart_ < 0)
        ticker_.stop();
    update();
    if (finished)
        rt::runHandler([this] { Q_EMIT Notify(); });  // the handler may start new runs: the state is settled
}

void FXLabel::stopMedia()
{
    ticker_.stop();
    runStart_ = -1;
    holdUntil_ = -1;
    effectStart_ = -1;
    pendingStart_ = false;
}

void FXLabel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && animated_)
        startRuns();
}

void FXLabel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    if (runStart_ >= 0 || holdUntil_ >= 0) {
        // A run nobody sees does not count: it plays again when shown.
        runStart_ = -1;
        holdUntil_ = -1;
        pendingStart_ = true;
    }
}

// ---------------------------------------------------------------- painting

namespace {
// Where the text lies and how it is laid out, for one paint.
struct Bloc {
    QRect box;       // the text's box, from the top margin and the scroll offset
    QRect used;      // the text's own extent in it, when measured
    QPointF centre;  // the middle of the text block's width, half its height down
    QSize size;      // the label's
};

// Moves and scales the painter for the running animation at progress (0 to
// 1); returns the text's opacity.
double animer(QPainter& p, rt::Integer style, double progress, const Bloc& b)
{
    const double e = easeOutCubic(progress);
    switch (style) {
    case FXLabel::AnimationSlideFromLeft:
        p.translate(-(1.0 - e) * b.size.width(), 0);
        return e;
    case FXLabel::AnimationSlideFromBelow:
        p.translate(0, (1.0 - e) * b.size.height());
        return e;
    case FXLabel::AnimationZoom:
        p.translate(b.centre);
        p.scale(0.1 + 0.9 * e, 0.1 + 0.9 * e);
        p.translate(-b.centre);
        return e;
    case FXLabel::AnimationBounce: {
        // The overshoot grows the text beyond its size: the pivot moves
        // and the growth is capped so that it stays inside the label.
        const double width = b.size.width(), height = b.size.height();
        double s = 0.2 + 0.8 * easeOutBack(progress);
        const QRectF block(b.box.x() + b.used.x(), b.box.y(), b.used.width(),
                           std::min<double>(b.used.height(), height));
        QPointF pivot = block.center();
        if (s > 1.0 && block.width() > 0 && block.height() > 0) {
            s = std::min({s, std::max(1.0, width / block.width()), std::max(1.0, height / block.height())});
            auto fit = [s](double pivotAt, double lo, double hi, double size) {
                // pivot - s (pivot - lo) >= 0 and pivot + s (hi - pivot) <= size
                const double from = (s * hi - size) / (s - 1.0), to = s * lo / (s - 1.0);
                return from <= to ? std::clamp(pivotAt, from, to) : pivotAt;
            };
            pivot = QPointF(fit(pivot.x(), block.left(), block.right(), width),
                            fit(pivot.y(), block.top(), block.bottom(), height));
        }
        p.translate(pivot);
        p.scale(s, s);
        p.translate(-pivot);
        return std::min(1.0, progress * 3.0);
    }
    default:
        p.translate(0, (1.0 - e) * 14.0);
        return e;
    }
}

// Clips the painter for the reveal effect at k (0 to 1); returns the factor
// on the text's opacity.
double devoiler(QPainter& p, rt::Integer effect, double k, const Bloc& b, const QFontMetrics& fm)
{
    switch (effect) {
    case FXLabel::TextEffectWipe:
        p.setClipRect(QRectF(0, 0, k * b.size.width(), b.size.height()), Qt::IntersectClip);
        return 1.0;
    case FXLabel::TextEffectCurtain: {
        // Whole lines appear one after another from the top.
        const int line = std::max(1, fm.lineSpacing());
        const int lines = std::max(1, (b.used.height() + line - 1) / line);
        const int shown = int(std::ceil(k * lines));
        p.setClipRect(QRect(0, 0, b.size.width(), b.box.y() + shown * line), Qt::IntersectClip);
        return 1.0;
    }
    default:
        return k;
    }
}

// The shadowed style: the text is laid out once, into a layer, and that
// layer is stamped twice in shadow colours before the text itself.
void dessinerOmbre(QPainter& p, const Bloc& b, int flags, const QString& text, const QFont& font, QColor colour)
{
    const qreal dpr = p.device()->devicePixelRatioF();
    QImage layer(b.size * dpr, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        QPainter q(&layer);
        q.setTransform(p.transform());
        q.setFont(font);
        q.setPen(colour);
        q.drawText(b.box, flags, text);
    }
    auto shadow = [&](int alpha) {
        QImage s = layer;
        QPainter q(&s);
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(QRect(QPoint(0, 0), b.size), QColor(0, 0, 0, alpha));
        return s;
    };
    p.resetTransform();
    p.drawImage(1, 1, shadow(110));
    p.drawImage(2, 2, shadow(170));
    p.drawImage(0, 0, layer);
}
}

void FXLabel::paintText(QPainter& p, double progress) const
{
    const QString text = controls::normalizeLineBreaks(caption_);
    const QFont font = shownFont();
    const int m = controls::kTextMargin;
    Bloc b;
    b.size = size();
    b.box = QRect(m, m + scrollOffset_, std::max(1, width() - 2 * m), kTallText);
    const int flags = (controls::kWrapFlags & ~int(Qt::AlignHorizontal_Mask)) | int(alignment_);
    p.setFont(font);

    // The text block's own height, for centring the zoom and bounce and for
    // the curtain's lines; measured only while they play, as it costs a layout.
    const QFontMetrics fm(font);
    const bool measure = (progress < 1.0 && (animationStyle_ == AnimationZoom || animationStyle_ == AnimationBounce)) ||
                         (effectStart_ >= 0 && effectPlaying_ == TextEffectCurtain);
    b.used = measure ? fm.boundingRect(QRect(0, 0, b.box.width(), kTallText), flags, text) : QRect();
    b.centre = QPointF(b.box.x() + b.box.width() / 2.0, b.box.y() + std::min<double>(b.used.height(), height()) / 2.0);

    double opacity = progress < 1.0 ? animer(p, animationStyle_, progress, b) : 1.0;
    if (effectStart_ >= 0) {
        const double k = std::clamp(double(controls::effectclock::nowMs() - effectStart_) / kEffectMs, 0.0, 1.0);
        opacity *= devoiler(p, effectPlaying_, k, b, fm);
    }

    p.setOpacity(opacity);
    if (markLength_ > 0) {
        // The word being read, as a highlighter pen marks it.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 226, 64, 200));
        for (const QRectF& r : rangeRects(markStart_, markLength_))
            p.drawRoundedRect(r, 3, 3);
        p.restore();
    }
    if (textStyle_ == TextStylePlain) {
        p.setPen(rt::toQColor(foreColor_));
        p.drawText(b.box, flags, text);
        return;
    }
    dessinerOmbre(p, b, flags, text, font, rt::toQColor(foreColor_));
}

void FXLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!backPicture_.isNull())
        p.fillRect(rect(), QBrush(backPicture_));
    if (highlight_) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        // Screen blending brightens whatever lies beneath, like a lamp on the page.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 90, 70));
        p.drawRoundedRect(r, 6, 6);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 204, 0, 230), 2.0));
        p.drawRoundedRect(r, 6, 6);
        p.restore();
    }
    if (caption_.isEmpty())
        return;
    // Between the start of runs and the label's first showing, nothing is drawn.
    if (animated_ && pendingStart_)
        return;
    double progress = 1.0;
    if (runStart_ >= 0)
        progress = std::clamp(double(controls::effectclock::nowMs() - runStart_) / kRunMs, 0.0, 1.0);
    p.save();
    paintText(p, progress);
    p.restore();
}

// ---------------------------------------------------------------- mouse

void FXLabel::mousePressEvent(QMouseEvent* event)
{
    const rt::MouseArgs a = rt::pressArgs(*event);
    rt::runHandler([&] { Q_EMIT MouseDown(a.Button, a.Shift, a.X, a.Y); });
}

void FXLabel::mouseMoveEvent(QMouseEvent* event)
{
    const rt::MouseArgs a = rt::moveArgs(*event);
    rt::runHandler([&] { Q_EMIT MouseMove(a.Button, a.Shift, a.X, a.Y); });
}

void FXLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<FXLabel> self(this);
    const rt::MouseArgs a = rt::pressArgs(*event);
    const bool click = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    const bool handled = rt::runHandler([&] { Q_EMIT MouseUp(a.Button, a.Shift, a.X, a.Y); });
    if (self && handled && click)
        rt::runHandler([this] { Q_EMIT Click(); });
}
