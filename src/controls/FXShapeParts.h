// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the files of FXShape's implementation share.
#include "controls/FXShape.h"
#include "controls/ShapeClock.h"

#include <QColor>
#include <algorithm>
#include <vector>

namespace controls::shape {
// The program's blue and gold.
inline const QColor kBlue(0x00, 0x33, 0x99);
inline const QColor kYellow(0xFF, 0xCC, 0x00);
}

struct FXShape::Transition {
    QImage from;  // the area as it was, at the control's size; a dissolve turns its cells in place
    QImage to;    // the area with the new picture
    int effect = 0;
    qint64 start = 0;
    int duration = 1;
    int cellsX = 0;
    std::vector<quint32> order;  // dissolve: the cells in the order in which they turn
    std::size_t turned = 0;      // dissolve: how many of them from shows already

    // Dissolve: the cells up to shown, in their order, copied from to into from.
    void turnCells(std::size_t shown);

    double progress() const
    {
        const double t = double(controls::effectclock::nowMs() - start) / duration;
        return std::clamp(t, 0.0, 1.0);
    }
};
