// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"
#include "shell/Module2.h"

class FXShape;
class FXSnd;

// One state's map, opened from a map of Europe. It stays above every other
// window of the program until its picture is clicked, also once the map of
// Europe has gone back to the menu; showing another state only changes its
// picture.
class frmCarte : public rt::Form {
    Q_OBJECT
public:
    frmCarte();

    FXShape* FXShape1;  // the state's map, filling the window
    FXSnd* FXSnd1;      // on the window, played by nothing

    void FXShape1_Click();

    // Whether it is out of the way of a modal window (Module2::GardeAuDessus).
    bool estEcarte() const;

protected:
    void keyEscape() override;
    void Form_Load() override;

private:
    Module2::GardeAuDessus* garde_;
};
