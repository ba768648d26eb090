// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Keyboard.h"
#include "runtime/Types.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class ImageList;
class Toolbar;

// One button of a Toolbar. Index is its place from 1. Value is 0 (up) or 1
// (pressed): a click on a check button toggles it, a click on a group button
// presses it and releases the other buttons of its group (a run of group
// buttons between buttons of other styles); writing Value does the same
// without a ButtonClick. A disabled button is greyed and ignores the mouse.
class ToolbarButton : public QObject {
    Q_OBJECT
public:
    enum Style : int {
        tbrDefault = 0,      // plain push button
        tbrCheck = 1,        // toggles on each click
        tbrButtonGroup = 2,  // one of a group of radio buttons
        tbrSeparator = 3,    // a gap
        tbrPlaceholder = 4,  // an empty space
    };

    rt::Integer Index() const;

    QString Key() const { return key_; }
    void setKey(const QString& key) { key_ = key; }

    QString ToolTipText() const { return toolTip_; }
    void setToolTipText(const QString& text) { toolTip_ = text; }

    int Style() const { return style_; }
    void setStyle(int style);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    rt::Integer Value() const { return value_; }
    void setValue(int value);

    // The picture: an index into the toolbar's image list, from 1; 0 = none.
    int Image() const { return image_; }
    void setImage(int image);

    // Text drawn beside the picture (empty: the picture alone).
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

    bool Visible() const { return visible_; }
    void setVisible(bool visible);

    Toolbar* toolbar() const;

private:
    friend class Toolbar;
    explicit ToolbarButton(Toolbar* toolbar);

    QString key_;
    QString toolTip_;
    QString caption_;
    int style_ = tbrDefault;
    int image_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    rt::Integer value_ = 0;
};

// A bar of picture buttons taken from an ImageList: Buttons(1) to
// Buttons(ButtonCount()) in order, wrapped onto further rows when they do not
// fit the bar's width (the text beside the pictures is made smaller first if
// the rows would not fit its height). Flat buttons that light under the
// pointer, pressed ones sunk, disabled ones greyed; each shows its tooltip.
// A click (press and release on the same enabled button) raises
// ButtonClick with that button, after its Value has changed.
class Toolbar : public QWidget, public rt::keys::Target {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);
    ~Toolbar() override;

    void setImageList(ImageList* images);
    ImageList* imageList() const { return images_; }

    // Design time: appends a button and returns it.
    ToolbarButton* addButton(const QString& key = {}, int style = ToolbarButton::tbrDefault, int image = 0,
                             const QString& toolTip = {}, const QString& caption = {});

    // Button i, from 1. An index outside the collection is a run-time error.
    ToolbarButton* Buttons(int index) const;
    int ButtonCount() const { return int(buttons_.size()); }

    // Where button i (from 1) is drawn, in the bar's pixels (empty when hidden).
    QRect buttonRect(int index) const;

    QSize sizeHint() const override;

    // A click on button i (from 1) as the mouse makes it: its Value changes,
    // then ButtonClick; nothing for a disabled button or a separator.
    void clickButton(int index);
    // The button of a key, nullptr when none, and a click on it.
    ToolbarButton* buttonOfKey(const QString& key) const;
    void clickKey(const QString& key);

    // The keyboard: one item per button that can be clicked; the focused one
    // is lit as under the pointer.
    int keyItems(const QWidget* self) const override;
    bool keyAvailable(const QWidget* self, int item) const override;
    QRect keyRect(const QWidget* self, int item) const override;
    bool keyDrawsFocus(const QWidget* self, int item) const override;
    void keyFocus(QWidget* self, int item, bool in) override;
    void keyActivate(QWidget* self, int item) override;
    int keyAccessibleChild(const QWidget* self, int item) const override;

Q_SIGNALS:
    void ButtonClick(ToolbarButton* Button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class ToolbarButton;
    int indexOf(const ToolbarButton* button) const;
    int buttonAt(const QPoint& pos) const;
    void releaseGroupOf(ToolbarButton* pressed);
    void relayout();  // the buttons changed: lay them out again when next needed
    void ensureLayout() const;
    void layoutWith(const QFont& font, int padding, QVector<QRect>& rects, int& height) const;
    void paintButton(QPainter& painter, int i) const;
    QSize pictureSize() const;

    static constexpr int kMargin = 2;   // between the bar's edge and its buttons
    static constexpr int kSpacing = 1;  // between buttons and between rows
    static constexpr int kSeparatorWidth = 8;
    static constexpr int kTextGap = 3;  // between a picture and its text

    QPointer<ImageList> images_;
    QVector<ToolbarButton*> buttons_;
    // The layout, made when first needed after a change of buttons or size.
    mutable QVector<QRect> rects_;
    mutable QFont textFont_;
    mutable int padding_ = 4;
    mutable bool dirty_ = true;
    mutable QSize laidOutFor_;
    int hover_ = -1;     // index from 0, -1 none
    int keyFocus_ = -1;  // index from 0 of the button the keyboard is on
    int pressed_ = -1;   // index from 0 of the button under a press
};
