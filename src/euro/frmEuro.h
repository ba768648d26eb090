// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "controls/LabelFont.h"
#include "runtime/Form.h"
#include "runtime/Types.h"

#include <QImage>
#include <QString>
#include <array>

class FXLabel;
class FXShape;
class FXSnd;
class ImageList;
class QPlainTextEdit;
class Toolbar;
class ToolbarButton;

// The euro problems: a flag per member state, three levels, the euro text,
// the song, the calculator and the solution, over the state's euro coins.
class frmEuro : public rt::Form {
    Q_OBJECT
public:
    frmEuro();

    // Places of the buttons on the toolbar.
    static constexpr int kDernierEtat = 15;
    static constexpr int kNiveau1 = 17;
    static constexpr int kEuro = 20;
    static constexpr int kComptine = 21;
    static constexpr int kCalculette = 22;
    static constexpr int kSolution = 23;

    // The problem text's font; the content checks lay the problems out with it.
    static controls::FontSpec policeEnonce();
    // The size in pixels of every toolbar picture (a flag's proportions).
    static constexpr int kImageLargeur = 20;
    static constexpr int kImageHauteur = 15;
    // The scratch pad's background (0x00BBGGRR).
    static constexpr rt::Long kFondBlocNotes = rt::rgb(255, 224, 192);

    Toolbar* Bouton;
    ImageList* ImageList1;
    FXShape* ImageEuro;
    FXLabel* FXEnonce;
    FXLabel* FXLabel1;
    QPlainTextEdit* Text1;
    FXSnd* FXSnd1;

    std::array<QString, 4> Solutions;  // 1 to 3 are used
    QString CleLue;

    void Bouton_ButtonClick(ToolbarButton* Button);
    void FXSnd1_Notify();
    void ImageEuro_Notify();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;
    void Form_Unload(int& cancel) override;

private:
    void ouvrirCalculette();
};
