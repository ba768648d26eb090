// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"

#include <QString>
#include <array>

class FXLabel;
class FXShape;

// The European Parliament over one picture: seven topic buttons down the
// left side name their topic in the title bar as the pointer comes onto them
// and show its text when clicked; the bare background clears the text.
class frmParlement : public rt::Form {
    Q_OBJECT
public:
    frmParlement();

    // The topic buttons FXShape2(1) to FXShape2(7).
    FXShape* FXShape2(int index) const { return FXShape2_.at(std::size_t(index - 1)); }
    FXLabel* FXLTexte;  // the topic's text
    FXShape* FXShape1;  // the title bar
    FXShape* FXShape3;  // ">>"

    // The topic names, 1 to 7.
    QString& Noms(int i) { return Noms_.at(std::size_t(i - 1)); }
    // Whether the pointer came onto a topic since it last crossed the background.
    bool Survol = false;

    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void FXShape2_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void FXShape2_Click(int Index);
    void FXShape2_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void FXShape2_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void FXShape3_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;

private:
    std::array<FXShape*, 7> FXShape2_{};
    std::array<QString, 7> Noms_;
};
