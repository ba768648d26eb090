// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"

class PictureBox;

// The puzzle's preview: the whole picture, small, kept above every window.
// The puzzle window gives it its picture and title, and unloads it with itself.
class frmPuzzle2 : public rt::Form {
    Q_OBJECT
public:
    frmPuzzle2();

    PictureBox* Image1;  // stretches any picture over 1920 x 1440 twips

protected:
    void Form_Activate() override;
    void keyEscape() override;
};
