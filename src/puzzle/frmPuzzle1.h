// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "puzzle/Plateau.h"
#include "runtime/Form.h"
#include "runtime/Types.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The jigsaw puzzle: a map cut into pieces that the child drags back into
// place over the whole screen. The menu bar chooses the map and the grid,
// shuffles again, shows the preview and goes back to the main menu.
class frmPuzzle1 : public rt::Form {
    Q_OBJECT
public:
    frmPuzzle1();

    static constexpr int kCartes = 16;
    static constexpr int kOptions = 7;

    QMenuBar* Menus;
    QMenu* mnuLoadImage;                              // "&Charger une carte"
    QMenu* EuropePhysique;                            // "Europe physique"
    QMenu* Europepolitique;                           // "Europe politique"
    std::array<QAction*, kCartes> Europe_Physique{};  // "Europe", "Allemagne", ... "Suède"
    std::array<QAction*, kCartes> Europe_Politique{};
    QAction* mnuShuffle;                  // "&Mélanger"
    QMenu* Options;                       // "&Options"
    std::array<QAction*, kOptions> Op{};  // "4x4" ... "9x9", columns x rows
    QAction* Vue;                         // "&Vue"
    QAction* mnuExit;                     // "&Retour"

    QWidget* Client;           // the client area, below the menu bar
    Module2::Plateau Plateau;  // the board Picture2, the pieces Picture1, the source Image1
    rt::Long DragX = 0;        // where the pointer took the piece, twips
    rt::Long DragY = 0;
    QString PicturePath;  // the current picture
    QString PictureName;  // its menu caption, the preview's title

    // The client area's size in twips.
    rt::Long ScaleWidth() const;
    rt::Long ScaleHeight() const;

    void Europe_Physique_Click(int Index);
    void Europe_Politique_Click(int Index);
    void mnuShuffle_Click();
    void Op_Click(int Index);
    void Vue_Click();
    void mnuExit_Click();
    void Picture1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Picture1_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Picture1_MouseUp(int Index, int Button, int Shift, float X, float Y);

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void keyEscape() override;

private:
    void LoadPuzzle(const QString& path);
    void RestartPuzzle();
    void choisirCarte(std::array<QAction*, kCartes>& items, int index, const QString& dossier, const QString& suffixe);
    void disposer(QSize taille);
};
