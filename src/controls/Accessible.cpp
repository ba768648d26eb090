// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/Accessible.h"

#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/ImageList.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/Toolbar.h"
#include "runtime/Keyboard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace controls {
namespace {

QAccessible::State keyState(const QWidget* w, int item, bool target)
{
    QAccessible::State s;
    if (!w->isVisible())
        s.invisible = true;
    if (!w->isEnabled())
        s.disabled = true;
    if (target) {
        s.focusable = true;
        s.focused = rt::keys::hasFocus(w, item);
    }
    return s;
}

// One item inside a control (a hot spot, a toolbar button): an interface of
// its own that the control's interface owns.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemAccessible(QWidget* owner, int index) : owner_(owner), index_(index) { }

    bool isValid() const override { return owner_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        if (!owner_)
            return {};
        const QRect r = localRect();
        return QRect(owner_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        if (!owner_)
            return {};
        QAccessible::State s = keyState(owner_, index_, true);
        if (!available())
            s.disabled = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (owner_ && name == pressAction())
            rt::keys::activate(owner_, index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    virtual QRect localRect() const = 0;
    virtual bool available() const { return true; }
    QPointer<QWidget> owner_;
    int index_;
};

class SpotAccessible : public ItemAccessible {
public:
    using ItemAccessible::ItemAccessible;
    QString text(QAccessible::Text t) const override
    {
        auto* shape = static_cast<FXShape*>(owner_.data());
        if (!shape || t != QAccessible::Name || index_ >= shape->hotSpotMap().count())
            return {};
        return accessibleText(shape->hotSpotMap().spot(index_).name);
    }

protected:
    QRect localRect() const override { return static_cast<FXShape*>(owner_.data())->hotSpotRect(index_); }
};

class ToolButtonAccessible : public ItemAccessible {
public:
    using ItemAccessible::ItemAccessible;
    ToolbarButton* button() const
    {
        auto* bar = static_cast<Toolbar*>(owner_.data());
        return bar && index_ < bar->ButtonCount() ? bar->Buttons(index_ + 1) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        const ToolbarButton* b = button();
        if (!b)
            return {};
        if (t == QAccessible::Name) {
            if (!b->Caption().isEmpty())
                return accessibleText(b->Caption());
            return accessibleText(b->ToolTipText().isEmpty() ? b->Key() : b->ToolTipText());
        }
        if (t == QAccessible::Description && b->ToolTipText() != b->Caption())
            return b->ToolTipText();
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = ItemAccessible::state();
        if (const ToolbarButton* b = button()) {
            if (b->Style() == ToolbarButton::tbrCheck || b->Style() == ToolbarButton::tbrButtonGroup) {
                s.checkable = true;
                s.checked = b->Value() == 1;
            }
            if (!b->Visible())
                s.invisible = true;
        }
        return s;
    }

protected:
    QRect localRect() const override { return static_cast<Toolbar*>(owner_.data())->buttonRect(index_ + 1); }
    bool available() const override
    {
        const ToolbarButton* b = button();
        return b && b->Enabled();
    }
};

// A control with items as children: the items' interfaces live as long as
// the control's.
template <class ItemT> class WithItems : public QAccessibleWidget {
public:
    WithItems(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) { }
    ~WithItems() override
    {
        for (QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }
    virtual int itemCount() const = 0;
    int childCount() const override { return itemCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= itemCount())
            return nullptr;
        if (ids_.size() <= std::size_t(index))
            ids_.resize(std::size_t(index) + 1, 0);
        QAccessible::Id& id = ids_[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new ItemT(widget(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < itemCount(); ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const auto* form = qobject_cast<rt::Form*>(widget()->window());
        if (!form)
            return nullptr;
        const rt::keys::Item it = rt::keys::focused(const_cast<rt::Form*>(form));
        return it.widget == widget() ? child(it.index) : nullptr;
    }

private:
    mutable std::vector<QAccessible::Id> ids_;
};

class ShapeAccessible : public WithItems<SpotAccessible> {
public:
    explicit ShapeAccessible(FXShape* s) : WithItems(s, roleOf(s)) { }
    FXShape* shape() const { return static_cast<FXShape*>(widget()); }
    static QAccessible::Role roleOf(const FXShape* s)
    {
        if (s->isHotSpotLayer())
            return QAccessible::Grouping;
        if (rt::keys::targetOf(const_cast<FXShape*>(s)))
            return QAccessible::Button;
        return s->Caption().isEmpty() && !s->Picture().isNull() ? QAccessible::Graphic : QAccessible::StaticText;
    }
    QAccessible::Role role() const override { return roleOf(shape()); }
    int itemCount() const override { return shape()->isHotSpotLayer() ? shape()->hotSpotMap().count() : 0; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            return accessibleText(shape()->Caption());
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const bool target = rt::keys::targetOf(shape()) && !shape()->isHotSpotLayer();
        s.focusable = target;
        s.focused = target && rt::keys::hasFocus(shape(), 0);
        return s;
    }
    QStringList actionNames() const override
    {
        return rt::keys::targetOf(shape()) && !shape()->isHotSpotLayer() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            rt::keys::activate(shape(), 0);
    }
};

class ToolbarAccessible : public WithItems<ToolButtonAccessible> {
public:
    explicit ToolbarAccessible(Toolbar* t) : WithItems(t, QAccessible::ToolBar) { }
    int itemCount() const override { return static_cast<Toolbar*>(widget())->ButtonCount(); }
};

// Labels, text areas and picture areas: one interface, the role after what
// the control is.
class PlainAccessible : public QAccessibleWidget {
public:
    PlainAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) { }
    QAccessible::Role role() const override
    {
        return rt::keys::targetOf(widget()) ? QAccessible::Button : QAccessibleWidget::role();
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (auto* l = qobject_cast<Label*>(widget()))
                return accessibleText(l->Caption());
            if (auto* l = qobject_cast<FXLabel*>(widget()))
                return accessibleText(l->Caption());
            return {};
        }
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const bool target = rt::keys::targetOf(widget()) != nullptr;
        s.focusable = target;
        s.focused = target && rt::keys::hasFocus(widget(), 0);
        return s;
    }
    QStringList actionNames() const override
    {
        return rt::keys::targetOf(widget()) ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            rt::keys::activate(widget(), 0);
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    // A screen is a window, named by its title.
    if (auto* f = qobject_cast<rt::Form*>(object))
        return new QAccessibleWidget(f, f->isWindow() ? QAccessible::Window : QAccessible::Client);
    if (auto* s = qobject_cast<FXShape*>(object))
        return new ShapeAccessible(s);
    if (auto* t = qobject_cast<Toolbar*>(object))
        return new ToolbarAccessible(t);
    if (auto* l = qobject_cast<Label*>(object))
        return new PlainAccessible(l, QAccessible::StaticText);
    if (auto* l = qobject_cast<FXLabel*>(object))
        return new PlainAccessible(l, QAccessible::StaticText);
    if (auto* p = qobject_cast<PictureBox*>(object))
        return new PlainAccessible(p, QAccessible::Graphic);
    return nullptr;
}
}

void installAccessibility()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QAccessible::installFactory(factory);
}

QString accessibleText(const QString& caption)
{
    QString s = caption;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s.trimmed();
}

void announceTextChange(QObject* control)
{
    QAccessibleEvent ev(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
}
}
