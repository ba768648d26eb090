// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/BoutonEcouter.h"

#include "controls/FXLabel.h"
#include "runtime/Handler.h"
#include "runtime/Speech.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {
QImage picture(const char* resource)
{
    // Stored with the program; without it the button draws a plain face.
    return QImage(QString::fromLatin1(resource));
}

// A highlighter's frame over the control being read; the pointer goes
// through it to the control.
class Marque : public QWidget {
public:
    explicit Marque(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 204, 0, 235), 3));
        p.setBrush(QColor(255, 226, 64, 60));
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    }
};

bool insideScrollBar(QObject* o)
{
    for (auto* w = qobject_cast<QWidget*>(o); w; w = w->parentWidget())
        if (qobject_cast<QScrollBar*>(w))
            return true;
    return false;
}
}

BoutonEcouter::BoutonEcouter(QWidget* parent)
    : QAbstractButton(parent), rest_(picture(":/controls/images/ecouter.png")),
      active_(picture(":/controls/images/ecouter_lecture.png"))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("Écouter"));
    setToolTip(QStringLiteral("Écouter"));
    resize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [this] { rt::runHandler([this] { pressed(); }); });
    auto& voice = rt::speech::Voice::instance();
    connect(&voice, &rt::speech::Voice::word, this, &BoutonEcouter::onWord);
    connect(&voice, &rt::speech::Voice::finished, this, &BoutonEcouter::onFinished);
    if (!rt::speech::available())
        QAbstractButton::setVisible(false);
}

BoutonEcouter::BoutonEcouter(QWidget* parent, int x, int y, FXLabel* label) : BoutonEcouter(parent)
{
    move(x, y);
    if (label)
        lire(label);
}

BoutonEcouter::~BoutonEcouter()
{
    if (filtering_)
        qApp->removeEventFilter(this);
    rt::speech::Voice::instance().stop(this);
}

void BoutonEcouter::setSource(Source source) { source_ = std::move(source); }

void BoutonEcouter::lire(FXLabel* label)
{
    QPointer<FXLabel> l(label);
    setSource([l]() -> QVector<Morceau> {
        if (!l)
            return {};
        return {Morceau{QString(), l->Caption(), l.data(), 0}};
    });
}

bool BoutonEcouter::reading() const { return rt::speech::Voice::instance().owner() == this; }

void BoutonEcouter::stopReading() { rt::speech::Voice::instance().stop(this); }

void BoutonEcouter::setVisible(bool visible) { QAbstractButton::setVisible(visible && rt::speech::available()); }

void BoutonEcouter::pressed()
{
    if (reading()) {
        stopReading();
        return;
    }
    composed_.clear();
    segments_.clear();
    const QVector<Morceau> pieces = source_ ? source_() : QVector<Morceau>();
    for (const Morceau& m : pieces) {
        if (m.texte.trimmed().isEmpty())
            continue;
        if (!composed_.isEmpty())
            composed_ += QLatin1Char('\n');  // each piece a sentence of its own
        composed_ += m.avant;
        segments_.append(Segment{int(composed_.size()), int(m.texte.size()), m.label, m.labelStart, m.texte, m.zone});
        composed_ += m.texte;
    }
    if (composed_.trimmed().isEmpty())
        return;
    if (!rt::speech::Voice::instance().speak(composed_, this)) {
        QAbstractButton::setVisible(rt::speech::available());
        return;
    }
    if (!filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    update();
}

void BoutonEcouter::onWord(int start, int length)
{
    if (!reading())
        return;
    if (textChanged()) {
        stopReading();  // the screen shows another text now
        return;
    }
    // The piece being read: the first that ends after the word (the words
    // said before a piece belong to it).
    for (const Segment& s : segments_)
        if (start < s.start + s.length) {
            marquerZone(s.zone);
            break;
        }
    for (const Segment& s : segments_) {
        if (!s.label)
            continue;
        if (start >= s.start && start < s.start + s.length) {
            const int len = std::min(length, s.start + s.length - start);
            s.label->setMarkedRange(s.labelStart + start - s.start, len);
            garderEnVue(s.label);
        } else {
            s.label->setMarkedRange(0, 0);
        }
    }
}

bool BoutonEcouter::textChanged() const
{
    for (const Segment& s : segments_)
        if (s.label && s.label->Caption().mid(s.labelStart, s.length) != s.texte)
            return true;
    return false;
}

void BoutonEcouter::onFinished()
{
    if (reading())
        return;  // another reading of this button goes on
    clearMarks();
    if (filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
    if (!rt::speech::available())
        QAbstractButton::setVisible(false);
    update();
}

void BoutonEcouter::suivreAvec(QScrollBar* bar) { defilement_ = bar; }

void BoutonEcouter::garderEnVue(FXLabel* label)
{
    if (!defilement_ || !defilement_->isEnabled())
        return;
    const QVector<QRectF> rects = label->markedRects();
    if (rects.isEmpty())
        return;
    const QRectF& r = rects.first();
    if (r.top() >= 0 && r.bottom() <= label->height())
        return;
    // The word's line comes a third of the way down, the text read before it above.
    const int delta = int(std::lround(r.top() - label->height() / 3.0));
    defilement_->setValue(std::clamp(defilement_->value() + delta, defilement_->minimum(), defilement_->maximum()));
}

QWidget* BoutonEcouter::zoneMarquee() const { return marque_ && marque_->isVisible() ? zoneMarquee_.data() : nullptr; }

void BoutonEcouter::marquerZone(QWidget* zone)
{
    if (!zone || !window()) {
        if (marque_)
            marque_->hide();
        zoneMarquee_ = nullptr;
        return;
    }
    if (!marque_)
        marque_ = new Marque(window());
    const QRect r(zone->mapTo(window(), QPoint(0, 0)), zone->size());
    marque_->setGeometry(r.adjusted(-3, -3, 3, 3));
    marque_->show();
    marque_->raise();
    zoneMarquee_ = zone;
}

void BoutonEcouter::clearMarks()
{
    marquerZone(nullptr);
    for (const Segment& s : segments_)
        if (s.label)
            s.label->setMarkedRange(0, 0);
}

// A click on the text being read chooses nothing else. (A zone may be
// something to choose: a quiz answer.)
bool BoutonEcouter::beingRead(const QWidget* w) const
{
    return std::any_of(segments_.begin(), segments_.end(),
                       [w](const Segment& s) { return s.label && s.label.data() == w; });
}

bool BoutonEcouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if ((t == QEvent::MouseButtonPress || t == QEvent::KeyPress) && reading()) {
        auto* w = qobject_cast<QWidget*>(watched);
        bool other = w && w != this && w->window() == window() && !insideScrollBar(w) && !beingRead(w);
        if (other && t == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Moving about with Tab, the arrows or a modifier chooses nothing.
            static const int kMoves[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right,
                                         Qt::Key_Up,  Qt::Key_Down,    Qt::Key_Shift, Qt::Key_Control,
                                         Qt::Key_Alt, Qt::Key_Meta,    Qt::Key_AltGr};
            other = std::find(std::begin(kMoves), std::end(kMoves), key) == std::end(kMoves);
        }
        if (other)
            stopReading();
    }
    return QAbstractButton::eventFilter(watched, event);
}

void BoutonEcouter::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void BoutonEcouter::hideEvent(QHideEvent* event)
{
    QAbstractButton::hideEvent(event);
    if (!event->spontaneous())
        stopReading();  // its window went away
}

void BoutonEcouter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool down = isDown() || reading();
    const QImage& img = reading() && !active_.isNull() ? active_ : rest_;
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (img.isNull()) {
        p.setPen(QPen(QColor(0x0a, 0x2a, 0x8a), 1));
        p.setBrush(down ? QColor(0xff, 0xd2, 0x1f) : QColor(0x1f, 0x4f, 0xbf));
        p.drawRoundedRect(r, 4, 4);
    } else {
        p.drawImage(QRectF(rect()).translated(down ? 1 : 0, down ? 1 : 0), img);
    }
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xff, 0xd2, 0x1f), 2, Qt::DotLine));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
    }
}
