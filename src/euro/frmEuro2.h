// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "controls/LabelFont.h"
#include "runtime/Form.h"
#include "runtime/Types.h"

class FXLabel;
class QPushButton;
class QScrollBar;

// The text about the euro in a window of its own: its label plays an opening
// animation, then shows the text of shared slot 4, which the bar scrolls.
// It lives until its ">>" button, whatever the euro screen does.
class frmEuro2 : public rt::Form {
    Q_OBJECT
public:
    frmEuro2();

    // The text's font; the content checks lay the euro text out with it.
    static controls::FontSpec police();

    FXLabel* FXLabel1;
    QScrollBar* VScroll1;
    QPushButton* Command1;

    rt::Integer Etape = 0;

    void FXLabel1_Notify();
    void VScroll1_Change();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;
};
