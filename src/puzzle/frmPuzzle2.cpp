// SPDX-License-Identifier: GPL-2.0-or-later
#include "puzzle/frmPuzzle2.h"

#include "controls/PictureBox.h"
#include "puzzle/frmPuzzle1.h"
#include "shell/Module2.h"

#include <QGuiApplication>
#include <QScreen>

frmPuzzle2::frmPuzzle2()
{
    setBorder(Border::FixedDialog);
    setClientSizeTw(1905, 1410);
    Image1 = new PictureBox(this);
    Image1->Move(0, 0, 1920, 1440);
    Image1->setStretch(true);
    // In the top right corner, below the puzzle's menu bar, where it hides
    // the least of the board.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width() - 24, area.top() + 48);
    }
}

void frmPuzzle2::Form_Activate() { Module2::AuPremierPlan(this); }

// The preview stays until the puzzle goes; Escape gives the keys back to the puzzle.
void frmPuzzle2::keyEscape()
{
    if (rt::isLoaded<frmPuzzle1>())
        rt::frm<frmPuzzle1>().Show();
}
