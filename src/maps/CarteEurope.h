// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <array>

class FXShape;

// What tells the physical map from the political one: its pictures, its
// hot-spot map, the folder of its country maps, which country map each hot
// spot opens, and where its three shapes lie (twips).
struct ConfigCarte {
    const char* titre;                 // the window's title (a task bar shows it)
    const char* carte;                 // the map of Europe, "\..." under Chemin
    const char* zones;                 // its hot-spot map
    const char* dossier;               // folder of the country maps, with both backslashes
    std::array<const char*, 15> pays;  // hot spot 0..14 → country map file in dossier
    QRect fond;                        // FXShape3, the map shown while the window opens
    QRect calque;                      // FXShape1, the hot-spot layer over the states
    QRect retour;                      // FXShape2, ">>"
};

// A map of Europe whose fifteen member states are hot spots: the state under
// the pointer lights up with sound 2, releasing the button over it opens its
// own map in frmCarte, ">>" goes back to the menu. It keeps no state of its
// own: the lit state lives in the layer's HotSpotLit.
class CarteEurope : public rt::Form {
    Q_OBJECT
public:
    // HotSpotLit with this value lights no state.
    static constexpr int kAucun = 15;

    const ConfigCarte& config() const { return config_; }

    FXShape* FXShape1;  // the hot-spot layer
    FXShape* FXShape2;  // ">>"
    FXShape* FXShape3;  // the map, until the window is first activated

    void FXShape1_MouseMove(int Button, int Shift, float X, float Y);
    void FXShape1_MouseUp(int Button, int Shift, float X, float Y);
    void FXShape2_Click();

protected:
    explicit CarteEurope(const ConfigCarte& config);
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;

private:
    void AfficheCarte(const QString& fichier);
    QString chemin(const char* relatif) const;

    const ConfigCarte& config_;
    QImage carte_;  // the map of Europe
};

class frmCrtPhysique : public CarteEurope {
    Q_OBJECT
public:
    frmCrtPhysique();
    static const ConfigCarte kConfig;
};

class frmCrtPolitique : public CarteEurope {
    Q_OBJECT
public:
    frmCrtPolitique();
    static const ConfigCarte kConfig;
};
