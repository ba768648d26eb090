// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Keyboard.h"
#include "runtime/Types.h"

#include <QImage>
#include <QString>
#include <QWidget>

// A picture area that keeps what is painted on it: PaintPicture draws a
// region of a picture into the area's own image, which stays until Cls or
// the next paint, so redrawing the area (after a window above it moved away,
// or after the area itself moved) never needs the picture it came from.
// Without a painted image the area shows its back colour and its Picture
// (at the picture's own size, or stretched over the area with setStretch).
//
// A paint that copies a region of a picture, as it is, over the whole area
// keeps no copy of its own: the area holds the picture (shared, not copied;
// a later change to the caller's picture leaves the area's as it was) and
// shows its region from it. Pieces cut from one large picture then cost no
// memory beyond that picture. showScaledRegion goes further: the area keeps
// the picture and a region of it, scaled over the whole area each time it is
// drawn, so that pieces of a board far larger than its picture need no
// picture at the board's size.
//
// Position and size are in twips. The position may be fractional, as pointer
// positions are; the area covers the pixels from the floor of its left and top
// over the ceiling of its size, so that areas laid edge to edge in twips leave
// no gap between them on the screen.
//
// Events are signals named after the event; X and Y are twips from the area's
// top left corner, Button 1 left / 2 right / 4 middle, Shift 1 Shift / 2 Ctrl /
// 4 Alt. While a button is held the moves and the release go to the area that
// was pressed.
class PictureBox : public QWidget, public rt::keys::Target {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    double Left() const { return left_; }
    double Top() const { return top_; }
    rt::Long Width() const { return width_; }
    rt::Long Height() const { return height_; }
    void setLeft(double left);
    void setTop(double top);
    void setSize(rt::Long width, rt::Long height);
    void Move(double left, double top, rt::Long width, rt::Long height);

    // A text the program keeps with the area.
    const QString& Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    bool Visible() const { return !isHidden(); }
    // Brings the area in front of its sibling areas.
    void ZOrder() { raise(); }
    // 0 in front of its sibling areas, 1 behind them.
    void ZOrder(int position) { position == 0 ? raise() : lower(); }
    void Refresh() { repaint(); }

    // Colours as 0x00BBGGRR.
    rt::Long BackColor() const { return backColor_; }
    void setBackColor(rt::Long colour);
    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    // 0 none; 1 a thin raised edge drawn over the area's edges, so that
    // overlapping areas stand apart (not part of the painted image).
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Clears the painted image: back colour and Picture show again.
    void Cls();
    // Paints the region (x2, y2, w2, h2) of picture, in twips of the
    // picture's own size, stretched or shrunk over the rectangle (x1, y1, w1,
    // h1) of the area, in twips. A region as large as its rectangle is
    // copied as it is.
    void PaintPicture(const QImage& picture, float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                      float h2);
    // Shows the region (x2, y2, w2, h2) of picture, in twips of the picture's
    // own size, stretched over the whole area and smoothed, scaled anew
    // whenever the area is drawn: the area keeps the picture (shared, not
    // copied) and no image of its own. A later paint over part of the area,
    // or a new size, gives it its own image of what it showed. A picture with
    // transparency is painted into the area's own image, as PaintPicture does.
    void showScaledRegion(const QImage& picture, float x2, float y2, float w2, float h2);
    // How many pixels an area of that many twips covers.
    static int pixelsFor(rt::Long twips);
    // What the area shows now, at its pixel size.
    QImage shownImage() const;  // without the edge
    // Whether something painted is kept (false after Cls).
    bool hasPaintedImage() const { return !image_.isNull() || !shared_.isNull(); }

    // An area that can be carried (a puzzle piece) without holding the
    // button: Enter, or a click that does not drag, picks it up; it then
    // follows the arrows (one pixel a press, ten with Shift) or the pointer
    // with no button held, through MouseMove with the left button as a drag
    // would make it; Enter or the next click puts it down with MouseUp.
    // Dragging works as before.
    void setCarriable(bool carriable);
    bool carriable() const { return carriable_; }
    bool carried() const { return carried_; }

    bool keyTarget(const QWidget* self) const override;
    void keyFocus(QWidget* self, int item, bool in) override;
    void keyActivate(QWidget* self, int item) override;
    bool keyArrow(QWidget* self, int item, int key, Qt::KeyboardModifiers modifiers) override;

Q_SIGNALS:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void place();
    void paintBackground(QPainter& p, const QRect& area) const;
    QImage background(QSize size) const;

    double left_ = 0;
    double top_ = 0;
    rt::Long width_ = 0;
    rt::Long height_ = 0;
    QString tag_;
    rt::Long backColor_ = 0xC0C0C0;
    QImage picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
    QImage image_;       // what was painted, at the pixel size; null when cleared or shared
    QImage shared_;      // or the picture whose region the area shows as it is
    QPoint sharedAt_;    // where that region starts in it, in its own pixels
    QRectF scaledFrom_;  // or, when not empty, its region scaled over the whole area, in its own pixels
    // The area's size in the screen's pixels.
    QSize devicePixels() const;
    // The area's own image from the shared region, for a paint that changes part of it.
    void ownImage();
    void paintEdge(QPainter& p) const;
    // The scaled region, drawn over the part r of the area (in its pixels).
    void drawScaled(QPainter& p, const QRect& r) const;
    QImage scaledImage() const;

    void pickUp(QPointF at);
    void putDown();
    bool carriable_ = false;
    bool carried_ = false;
    QPointF carryAt_;            // the point held, twips from the area's corner
    QPointF pressAt_;            // where the last press went down, pixels
    bool pressCarried_ = false;  // that press was on a carried area
};
