// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"

class FXShape;
class FXTimer;

// The main menu: the picture of the activities, its hot-spot layer,
// the random lighting that draws the eye, and the two small buttons.
class frmSommaire : public rt::Form {
    Q_OBJECT
public:
    frmSommaire();

    // Head starts on what Form_Load reads from the data folder chemin: the
    // system reads the files ahead (from the very start), and the pictures
    // are decoded on threads of their own (once the application exists).
    static void AnticiperLecture(const QString& chemin);
    static void AnticiperImages(const QString& chemin);

    // The value of HotSpotLit that lights nothing: one past the last hot
    // spot of the screens inscribed (shell/Ecrans.h).
    static int aucun();

    FXShape* FXShape1;  // the hot-spot layer over the twelve pictures
    FXShape* FXShape2;  // "Quitter"
    FXShape* FXShape3;  // "A propos"
    FXTimer* Timer1;    // the random lighting, every 150 ms

    void FXShape1_MouseMove(int Button, int Shift, float X, float Y);
    void FXShape1_MouseUp(int Button, int Shift, float X, float Y);
    void FXShape2_Click();
    void FXShape3_Click();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;
    void Form_Unload(int& cancel) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What only serves to paint the menu, let go while a screen opens over
    // it or while it is hidden, and taken back before it paints again.
    void laisserAller();
    void reprendre();

    int activations_ = 0;         // to see a screen come back while it opens
    bool laisse_ = false;         // let go, not taken back yet
    bool picturesLetGo_ = false;  // the pictures with it (there were some)
};
