// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"

class FXLabel;
class FXShape;
class FXSnd;

// School life in fifteen pictures of one classroom: the pointer lights a hot
// spot of the picture, a click shows the text of the spot lit last.
class frmEcole : public rt::Form {
    Q_OBJECT
public:
    frmEcole();

    FXShape* FXShape1;  // the hot-spot layer over the school picture
    FXLabel* FXLTexte;  // the text area
    FXLabel* FXLabel1;  // a thin bar left of the text
    FXShape* FXShape2;  // ">>"
    FXSnd* FXSnd1;      // the school sound

    void FXShape1_MouseMove(int Button, int Shift, float X, float Y);
    void FXShape1_MouseUp(int Button, int Shift, float X, float Y);
    void FXShape2_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;
    void Form_Unload(int& cancel) override;
};
