// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Driving the puzzle's pieces with real mouse events: a press on the piece,
// moves with the button held, a release, each at a position inside the piece
// as the pointer would give it (fractions of a pixel included, so that a piece
// can be dropped a given number of twips from its home).
#include "controls/PictureBox.h"
#include "puzzle/Plateau.h"
#include "support/Mouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>

namespace drive {
using testsupport::mouse;

// Where the pointer takes a piece: 10 pixels inside its top left corner.
inline QPointF prise() { return QPointF(10, 10); }

// Drags the piece with the given button so that, if it follows the pointer,
// its left and top become left + dx and top + dy (twips), then releases.
inline void dragBy(PictureBox* piece, double dx, double dy, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(piece, QEvent::MouseButtonPress, prise(), button, button);
    // The pointer inside the piece, as the piece was when the button went down.
    const QPointF to = prise() + QPointF(dx / 15.0, dy / 15.0);
    mouse(piece, QEvent::MouseMove, (prise() + to) / 2, Qt::NoButton, button);
    // The piece may have moved under the pointer: positions are its own.
    const QPointF half = (to - prise()) / 2;
    const bool followed = button == Qt::LeftButton;
    mouse(piece, QEvent::MouseMove, followed ? prise() + half : to, Qt::NoButton, button);
    mouse(piece, QEvent::MouseButtonRelease, followed ? prise() : to, button, Qt::NoButton);
}

inline rt::Long homeLeft(const PictureBox* piece) { return Module2::accueilGauche(piece->Tag()); }
inline rt::Long homeTop(const PictureBox* piece) { return Module2::accueilHaut(piece->Tag()); }

// Drops the piece at (left, top) twips.
inline void dragTo(PictureBox* piece, double left, double top)
{
    dragBy(piece, left - piece->Left(), top - piece->Top());
}

// A press and a release at the same place, without a move.
inline void clickOn(PictureBox* piece, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(piece, QEvent::MouseButtonPress, prise(), button, button);
    mouse(piece, QEvent::MouseButtonRelease, prise(), button, Qt::NoButton);
}

inline bool atHome(const PictureBox* piece)
{
    return piece->Left() == homeLeft(piece) && piece->Top() == homeTop(piece);
}
}
