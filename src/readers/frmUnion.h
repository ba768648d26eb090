// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"

#include <array>

class FXLabel;
class FXShape;

// The history of the Union in four chapters: a chapter button pressed and
// released shows its text in the text area on the right.
class frmUnion : public rt::Form {
    Q_OBJECT
public:
    frmUnion();

    // The chapter buttons FXShape2(1) to FXShape2(4).
    FXShape* FXShape2(int index) const { return FXShape2_.at(std::size_t(index - 1)); }
    FXShape* FXShape1;  // the title
    FXLabel* FXLTexte;  // the chapter text
    FXLabel* FXLabel1;  // a thin bar above the text
    FXShape* FXShape3;  // ">>"

    void FXShape2_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void FXShape2_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void FXShape3_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;

private:
    std::array<FXShape*, 4> FXShape2_{};
};
