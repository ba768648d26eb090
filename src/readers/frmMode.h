// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"

class FXLabel;
class FXShape;
class FXSnd;
class ImageList;
class Toolbar;
class ToolbarButton;

// How people dress in the fifteen states: a costume picture on the left and
// a paragraph on the right, chosen from the toolbar, over a drawing of people
// in costume and a tune that plays as long as the window is open.
class frmMode : public rt::Form {
    Q_OBJECT
public:
    frmMode();

    Toolbar* Bouton;
    ImageList* ImageList1;
    FXLabel* FXMode;     // the title, then the paragraph
    FXLabel* FXLabel1;   // a thin bar above the text
    FXLabel* FXLabel2;   // a thin bar below the text
    FXShape* Imagemode;  // the costume picture
    FXSnd* FXSnd1;       // the music

    void Bouton_ButtonClick(ToolbarButton* Button);
    void FXMode_Notify();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;
    void Form_Unload(int& cancel) override;
};
