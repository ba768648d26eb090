// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"

#include <array>

class FXShape;
class Label;
class FXSnd;
class FXVid;
class QComboBox;

// The identity sheet: a member state chosen in the list, its seventeen facts
// from "\Data\Identité.txt" in boxes over the sheet, its video, and its music
// on request from the music icon.
class frmEtat : public rt::Form {
    Q_OBJECT
public:
    frmEtat();

    // The list's entries, in its order and spelling ("Royaume-uni").
    static const std::array<const char*, 15> kPays;

    QComboBox* cbpays;
    std::array<FXShape*, 18> FXFiche{};  // value boxes 1 to 17
    std::array<Label*, 18> lblFiche{};   // their captions 1 to 17
    FXShape* Image2;                     // the music icon
    FXVid* Video;
    FXSnd* fxson;
    FXShape* FXShape1;  // ">>"

    // True while music started from the icon is playing, as far as the sheet
    // knows: music that ends by itself leaves it true.
    bool Musique = false;

    // The sheet's picture, with its panels where it can have them, made on a
    // thread while the menu waits for a click (from the menu's first paint;
    // nothing while the sheet is open, nor at a scale of 1.5 or more, where
    // the picture is four times larger): the sheet that opens next takes it.
    // Forgotten when another screen opens, which has no use for it.
    static void AnticiperFond();
    static void OublierFond();
    // Whether one is made or being made, and not yet taken (for the tests).
    static bool FondAnticipeEnAttente();
    // Whether the picture shown carries the panels (made ahead at the scale
    // it is shown at), rather than the window drawing them over it.
    bool panneauxDansLeFond() const { return panneauxDansLeFond_; }

    void cbpays_Click();
    void Image2_Click();
    void FXShape1_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool panneauxDansLeFond_ = false;  // the picture has the panels on it
    void AfficheFiche(const QString& nom);
};
