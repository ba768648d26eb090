// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "controls/LabelFont.h"
#include "runtime/Keyboard.h"
#include "runtime/Types.h"

#include <QLabel>

class QCursor;

// A plain text label: a caption in a colour of its own, a font, a
// transparent or filled background, an alignment, word wrap and a custom
// pointer. Like any label it takes the pointer's moves over it, so they do not
// count as moves over its form's background (rt::Form::MouseMove).
//
// Events are signals named after the event; X and Y are twips from the
// label's top left corner (see runtime/Mouse.h). A click delivers MouseDown,
// MouseUp, then Click (released over the label). A disabled label is drawn
// greyed and ignores the mouse.
class Label : public QLabel, public rt::keys::Target {
    Q_OBJECT
public:
    enum class BackStyle {
        Transparent = 0,  // the form's picture shows through
        Opaque = 1,       // filled with BackColor
    };
    enum class Alignment {
        LeftJustify = 0,
        RightJustify = 1,
        Center = 2,
    };

    explicit Label(QWidget* parent = nullptr);
    Label(const QString& caption, QWidget* parent);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    // 0x00BBGGRR; black and transparent by default.
    rt::Long ForeColor() const { return foreColor_; }
    void setForeColor(rt::Long colour);
    rt::Long BackColor() const { return backColor_; }
    void setBackColor(rt::Long colour);
    BackStyle backStyle() const { return backStyle_; }
    void setBackStyle(BackStyle style);

    // MS Sans Serif 8.25 points by default: Font().setSize(12).
    controls::FontRef Font();
    void setFont(const controls::FontSpec& settings);
    void setFont(const QFont& font) { setFont(controls::FontSpec::fromFont(font)); }

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    // On by default: the caption wraps at word ends in the label's width.
    bool WordWrap() const { return wordWrap(); }
    void setWordWrap(bool wrap) { QLabel::setWordWrap(wrap); }

    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled) { QWidget::setEnabled(enabled); }
    bool Visible() const { return !isHidden(); }
    void Refresh() { repaint(); }

    // The pointer over the label: a shape, or a picture of its own whose hot
    // spot is at hotSpot (pixels from its top left corner).
    void setMousePointer(Qt::CursorShape shape);
    void setMouseIcon(const QImage& icon, QPoint hotSpot = {});

    // The keyboard reaches a label made a target (rt::keys::setTarget): the
    // pointer's move over it on focus, Enter a press and release over it.
    bool keyTarget(const QWidget* self) const override;
    void keyFocus(QWidget* self, int item, bool in) override;
    void keyActivate(QWidget* self, int item) override;

Q_SIGNALS:
    void Click();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyColours();

    rt::Long foreColor_ = 0;
    rt::Long backColor_ = rt::rgb(255, 255, 255);
    BackStyle backStyle_ = BackStyle::Transparent;
    Alignment alignment_ = Alignment::LeftJustify;
    controls::FontSpec fontSpec_{QStringLiteral("MS Sans Serif"), 8.25, false, false};
    bool pressed_ = false;
};
