// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Keyboard.h"

#include "runtime/Form.h"
#include "runtime/Handler.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace rt::keys {

bool Target::keyTarget(const QWidget*) const { return true; }
int Target::keyItems(const QWidget*) const { return 1; }
bool Target::keyAvailable(const QWidget*, int) const { return true; }
QRect Target::keyRect(const QWidget* self, int) const { return self->rect(); }
bool Target::keyDrawsFocus(const QWidget*, int) const { return false; }
void Target::keyFocus(QWidget*, int, bool) { }
bool Target::keyArrow(QWidget*, int, int, Qt::KeyboardModifiers) { return false; }
bool Target::keyOwn(const QWidget*, int, int) const { return false; }
int Target::keyAccessibleChild(const QWidget*, int) const { return -1; }

namespace {
const char* const kTargetProperty = "orbalis_keyTarget";

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The toolkit's widgets: they keep the toolkit's focus, so their own keys
// (typing, a list's choice) reach them.
class StockTarget : public Target {
public:
    void keyFocus(QWidget* self, int, bool in) override
    {
        if (in)
            self->setFocus(Qt::TabFocusReason);
    }
};

class ButtonTarget : public StockTarget {
public:
    void keyActivate(QWidget* self, int) override { static_cast<QAbstractButton*>(self)->click(); }
};

class ListTarget : public StockTarget {
public:
    void keyActivate(QWidget* self, int) override { static_cast<QComboBox*>(self)->showPopup(); }
    bool keyOwn(const QWidget*, int, int key) const override { return key == Qt::Key_Up || key == Qt::Key_Down; }
};

class SliderTarget : public StockTarget {
public:
    void keyActivate(QWidget* self, int) override
    {
        static_cast<QAbstractSlider*>(self)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }
    bool keyOwn(const QWidget*, int, int key) const override
    {
        return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    }
};

class TextTarget : public StockTarget {
public:
    void keyActivate(QWidget*, int) override { }
    bool keyOwn(const QWidget*, int, int) const override { return true; }
};

// A menu bar: one item per entry; an entry with a menu opens it, which the
// keyboard then walks as menus are walked.
class MenuBarTarget : public Target {
public:
    static std::vector<QAction*> entries(const QWidget* self)
    {
        std::vector<QAction*> out;
        for (QAction* a : self->actions())
            if (a->isVisible() && !a->isSeparator())
                out.push_back(a);
        return out;
    }
    int keyItems(const QWidget* self) const override { return int(entries(self).size()); }
    bool keyAvailable(const QWidget* self, int item) const override
    {
        const auto e = entries(self);
        return item < int(e.size()) && e[std::size_t(item)]->isEnabled();
    }
    QRect keyRect(const QWidget* self, int item) const override
    {
        const auto e = entries(self);
        if (item >= int(e.size()))
            return {};
        return static_cast<const QMenuBar*>(self)->actionGeometry(e[std::size_t(item)]);
    }
    void keyActivate(QWidget* self, int item) override
    {
        const auto e = entries(self);
        if (item >= int(e.size()))
            return;
        QAction* a = e[std::size_t(item)];
        if (a->menu()) {
            auto* bar = static_cast<QMenuBar*>(self);
            bar->setActiveAction(a);
            // The menu opens with its first entry chosen, as from its access key.
            if (QMenu* m = a->menu(); m && !m->actions().isEmpty())
                m->setActiveAction(m->actions().first());
        } else {
            a->trigger();
        }
    }
    int keyAccessibleChild(const QWidget* self, int item) const override
    {
        const auto e = entries(self);
        if (item >= int(e.size()))
            return -1;
        return int(self->actions().indexOf(e[std::size_t(item)]));
    }
};

ButtonTarget gButton;
ListTarget gList;
SliderTarget gSlider;
TextTarget gText;
MenuBarTarget gMenuBar;

// The frame drawn around a focused item that has no look of its own for it:
// the program's yellow, edged in dark blue so it shows on light and dark. As
// the toolkit's focus frame it is no control of its own to screen readers.
class FocusFrame : public QFocusFrame {
public:
    explicit FocusFrame(QWidget* parent) : QFocusFrame(parent)
    {
        setObjectName(QStringLiteral("orbalis_focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    static constexpr int kMargin = 3;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x00, 0x1A, 0x5C), 4.0));
        p.drawRoundedRect(r, 4, 4);
        p.setPen(QPen(QColor(0xFF, 0xCC, 0x00), 2.5));
        p.drawRoundedRect(r, 4, 4);
    }
};

QRect placeIn(Form* form, QWidget* w, Target* t, int i)
{
    const QRect r = t->keyRect(w, i);
    return QRect(w->mapTo(form, r.topLeft()), r.size());
}

// A window's keyboard focus: the item, where it was last seen, and the frame.
class Navigator : public QObject {
public:
    explicit Navigator(Form* form) : QObject(form), form_(form) { setObjectName(QStringLiteral("orbalis_keys")); }

    static Navigator* of(Form* form, bool create)
    {
        auto* n = form->findChild<Navigator*>(QStringLiteral("orbalis_keys"), Qt::FindDirectChildrenOnly);
        if (!n && create)
            n = new Navigator(form);
        return n;
    }

    Item current() const
    {
        if (!widget_)
            return {};
        Target* t = targetOf(widget_);
        if (!t || !widget_->isVisible() || !widget_->isEnabled() || index_ >= t->keyItems(widget_) ||
            !t->keyAvailable(widget_, index_))
            return {};
        return {widget_, index_, placeOf(widget_, t, index_)};
    }

    QPoint lastCentre() const { return last_; }
    bool hasPlace() const { return hasPlace_; }

    QRect placeOf(QWidget* w, Target* t, int i) const { return placeIn(form_, w, t, i); }

    void set(QWidget* w, int index)
    {
        QPointer<QWidget> old = widget_;
        const int oldIndex = index_;
        if (old == w && oldIndex == index)
            return;
        if (old)
            old->removeEventFilter(this);
        widget_ = w;
        index_ = index;
        if (old)
            if (Target* t = targetOf(old))
                runHandler([&] { t->keyFocus(old, oldIndex, false); });
        if (w) {
            Target* t = targetOf(w);
            last_ = placeOf(w, t, index).center();
            hasPlace_ = true;
            w->installEventFilter(this);
            if (!dynamic_cast<StockTarget*>(t) && !dynamic_cast<MenuBarTarget*>(t))
                if (QWidget* f = form_->focusWidget(); f && f != form_)
                    f->clearFocus();
            QPointer<QWidget> guard(w);
            runHandler([&] { t->keyFocus(w, index, true); });
            if (guard) {
                const int child = t->keyAccessibleChild(w, index);
                QAccessibleEvent ev(w, QAccessible::Focus);
                ev.setChild(child);
                QAccessible::updateAccessibility(&ev);
            }
        }
        refresh();
    }

    void refresh()
    {
        const Item it = current();
        Target* t = it.widget ? targetOf(it.widget) : nullptr;
        if (it.widget)
            last_ = it.rect.center();
        if (!t || t->keyDrawsFocus(it.widget, it.index)) {
            if (frame_)
                frame_->hide();
            return;
        }
        if (!frame_)
            frame_ = new FocusFrame(form_);
        const int m = FocusFrame::kMargin;
        frame_->setGeometry(it.rect.adjusted(-m, -m, m, m));
        frame_->show();
        frame_->raise();
        frame_->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::Show:
        case QEvent::EnabledChange:
            if (watched == widget_)
                refresh();
            break;
        default:
            break;
        }
        return false;
    }

private:
    Form* form_;
    QPointer<QWidget> widget_;
    int index_ = 0;
    QPoint last_;
    bool hasPlace_ = false;
    QPointer<FocusFrame> frame_;
};

// Sorts in rows from the top, each row from the left: two things share a
// row when their middles lie within half the smaller one's height.
template <class T, class RectOf> void inReadingOrder(std::vector<T>& v, RectOf rectOf)
{
    std::stable_sort(v.begin(), v.end(),
                     [&](const T& a, const T& b) { return rectOf(a).center().y() < rectOf(b).center().y(); });
    std::size_t i = 0;
    while (i < v.size()) {
        const QRect head = rectOf(v[i]);
        std::size_t j = i + 1;
        while (j < v.size()) {
            const QRect r = rectOf(v[j]);
            if (std::abs(r.center().y() - head.center().y()) * 2 > std::min(r.height(), head.height()))
                break;
            ++j;
        }
        std::stable_sort(v.begin() + std::ptrdiff_t(i), v.begin() + std::ptrdiff_t(j),
                         [&](const T& a, const T& b) { return rectOf(a).center().x() < rectOf(b).center().x(); });
        i = j;
    }
}

bool comesAfter(QPoint a, QPoint b)  // a after b in reading order
{
    if (std::abs(a.y() - b.y()) > 2)
        return a.y() > b.y();
    return a.x() > b.x();
}

void move(Form* form, bool forward)
{
    const std::vector<Item> all = items(form);
    if (all.empty())
        return;
    Navigator* n = Navigator::of(form, true);
    const Item cur = n->current();
    int next = forward ? 0 : int(all.size()) - 1;
    if (cur.widget) {
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].widget == cur.widget && all[i].index == cur.index) {
                const int k = int(i) + (forward ? 1 : -1);
                next = (k + int(all.size())) % int(all.size());
                break;
            }
    } else if (n->hasPlace()) {
        // The focused item went away: go on from where it was.
        const QPoint at = n->lastCentre();
        if (forward) {
            next = 0;
            for (std::size_t i = 0; i < all.size(); ++i)
                if (comesAfter(all[i].rect.center(), at)) {
                    next = int(i);
                    break;
                }
        } else {
            next = int(all.size()) - 1;
            for (std::size_t i = all.size(); i-- > 0;)
                if (comesAfter(at, all[i].rect.center())) {
                    next = int(i);
                    break;
                }
        }
    }
    n->set(all[std::size_t(next)].widget, all[std::size_t(next)].index);
}

void moveArrow(Form* form, int key)
{
    const std::vector<Item> all = items(form);
    if (all.empty())
        return;
    Navigator* n = Navigator::of(form, true);
    const Item cur = n->current();
    if (!cur.widget) {
        move(form, true);
        return;
    }
    const QPointF c = cur.rect.center();
    const Item* best = nullptr;
    double bestScore = 0;
    bool bestInCone = false;
    for (const Item& it : all) {
        if (it.widget == cur.widget && it.index == cur.index)
            continue;
        const QPointF d = QPointF(it.rect.center()) - c;
        double along = 0, across = 0;
        switch (key) {
        case Qt::Key_Left:
            along = -d.x();
            across = std::abs(d.y());
            break;
        case Qt::Key_Right:
            along = d.x();
            across = std::abs(d.y());
            break;
        case Qt::Key_Up:
            along = -d.y();
            across = std::abs(d.x());
            break;
        default:
            along = d.y();
            across = std::abs(d.x());
            break;
        }
        if (along <= 0.5)
            continue;
        // Nearest in the direction, what lies straight ahead first; what lies
        // more to the side than ahead only when nothing lies ahead.
        const bool inCone = across <= along;
        const double score = along + 2.0 * across;
        if (!best || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = &it;
            bestScore = score;
            bestInCone = inCone;
        }
    }
    if (best)
        n->set(best->widget, best->index);
}
}

void setTarget(QWidget* widget, bool target) { widget->setProperty(kTargetProperty, target ? 1 : 0); }

Target* targetOf(QWidget* widget)
{
    if (!widget)
        return nullptr;
    const QVariant said = widget->property(kTargetProperty);
    if (said.isValid() && said.toInt() == 0)
        return nullptr;
    if (auto* own = dynamic_cast<Target*>(widget))
        return said.isValid() || own->keyTarget(widget) ? own : nullptr;
    const bool focusable = widget->focusPolicy() != Qt::NoFocus || (said.isValid() && said.toInt() == 1);
    if (qobject_cast<QMenuBar*>(widget))
        return &gMenuBar;
    // A scroll bar takes no focus of its own, but the child moves it.
    if (qobject_cast<QAbstractSlider*>(widget))
        return &gSlider;
    if (!focusable)
        return nullptr;
    if (qobject_cast<QAbstractButton*>(widget))
        return &gButton;
    if (qobject_cast<QComboBox*>(widget))
        return &gList;
    if (qobject_cast<QLineEdit*>(widget) ||
        (qobject_cast<QAbstractScrollArea*>(widget) && widget->inherits("QPlainTextEdit")) ||
        widget->inherits("QTextEdit"))
        return &gText;
    return nullptr;
}

std::vector<Item> items(Form* form)
{
    std::vector<Item> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisible() || !w->isEnabled())
            continue;
        // A menu bar's own extension button and the like belong to it.
        if (qobject_cast<QMenuBar*>(w->parentWidget()))
            continue;
        Target* t = targetOf(w);
        if (!t)
            continue;
        const int n = t->keyItems(w);
        for (int i = 0; i < n; ++i) {
            if (!t->keyAvailable(w, i))
                continue;
            const QRect r = placeIn(form, w, t, i);
            if (r.isEmpty())
                continue;
            out.push_back({w, i, r});
        }
    }
    // Reading order: the controls in rows from the top, each row from the
    // left; the items of one control (a layer's spots) the same way among
    // themselves.
    std::vector<QWidget*> widgets;
    std::vector<QRect> places;
    for (const Item& it : out)
        if (widgets.empty() || widgets.back() != it.widget) {
            widgets.push_back(it.widget);
            places.push_back(QRect(it.widget->mapTo(form, QPoint(0, 0)), it.widget->size()));
        }
    std::vector<std::size_t> order(widgets.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    inReadingOrder(order, [&](std::size_t k) { return places[k]; });
    std::vector<Item> sorted;
    sorted.reserve(out.size());
    for (std::size_t k : order) {
        std::vector<Item> own;
        for (const Item& it : out)
            if (it.widget == widgets[k])
                own.push_back(it);
        inReadingOrder(own, [](const Item& it) { return it.rect; });
        sorted.insert(sorted.end(), own.begin(), own.end());
    }
    return sorted;
}

Item focused(Form* form)
{
    Navigator* n = Navigator::of(form, false);
    return n ? n->current() : Item{};
}

void focus(Form* form, QWidget* widget, int index) { Navigator::of(form, true)->set(widget, index); }

void clearFocus(Form* form)
{
    if (Navigator* n = Navigator::of(form, false))
        n->set(nullptr, 0);
}

bool hasFocus(const QWidget* widget, int index)
{
    auto* form = widget ? qobject_cast<Form*>(widget->window()) : nullptr;
    if (!form)
        return false;
    const Item it = focused(form);
    return it.widget == widget && it.index == index;
}

void activate(QWidget* widget, int index)
{
    Target* t = targetOf(widget);
    if (!t || !widget->isVisible() || !widget->isEnabled() || !t->keyAvailable(widget, index))
        return;
    t->keyActivate(widget, index);
}

void changed(QWidget* widget)
{
    auto* form = widget ? qobject_cast<Form*>(widget->window()) : nullptr;
    if (!form)
        return;
    if (Navigator* n = Navigator::of(form, false))
        n->refresh();
}

bool handleKey(QWidget* receiver, QKeyEvent* event)
{
    auto* form = receiver ? qobject_cast<Form*>(receiver->window()) : nullptr;
    if (!form || form->isUnloaded() || !form->isVisible())
        return false;
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QPointer<Form> guard(form);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        runHandler([&] { move(form, key == Qt::Key_Tab && !(mods & Qt::ShiftModifier)); });
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (!event->isAutoRepeat())
            runHandler([&] { form->keyEscape(); });
        return true;
    }
    const Item cur = focused(form);
    Target* t = cur.widget ? targetOf(cur.widget) : nullptr;
    if (t && t->keyOwn(cur.widget, cur.index, key) && cur.widget->hasFocus())
        return false;
    if (isArrow(key)) {
        if (t) {
            bool used = false;
            runHandler([&] { used = t->keyArrow(cur.widget, cur.index, key, mods); });
            if (used) {
                if (guard)
                    changed(cur.widget);
                return true;
            }
        }
        runHandler([&] { moveArrow(form, key); });
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (!t)
            return false;
        if (!event->isAutoRepeat()) {
            QPointer<QWidget> w(cur.widget);
            runHandler([&] { t->keyActivate(cur.widget, cur.index); });
            if (guard && w)
                changed(w);
        }
        return true;
    }
    return false;
}
}
