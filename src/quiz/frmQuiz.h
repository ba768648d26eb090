// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "quiz/FichierQuiz.h"
#include "runtime/Form.h"
#include "runtime/Types.h"

#include <array>

class FXShape;
class FXSnd;
class FXTimer;
class ImageList;
class Label;
class QFrame;
class Toolbar;
class ToolbarButton;

// "Le Quiz de l'Union": a flag chooses a member state, ten of its twenty
// questions are drawn and asked one at a time; each answer shows its verdict
// for a second, the score is out of ten, and a sound closes the round.
class frmQuiz : public rt::Form {
    Q_OBJECT
public:
    frmQuiz();

    // Shows the next question, or closes the round after the tenth.
    void Affichage();

    // FXShape1(0) "Question", (1) "Réponse", (2) "Solution", (3) "Score", (4) the title.
    std::array<FXShape*, 5> FXShape1;
    FXShape* Gagne;        // the score, "n / 10"
    FXShape* Essai;        // answers given in the round
    FXShape* lblquestion;  // the question
    FXShape* Pays;         // the chosen state
    FXShape* lblSolution;  // the verdict
    FXShape* FXShape2;     // ">>", back to the menu
    Label* Label1;         // the panel behind the answers, which notices the pointer near them
    std::array<Label*, 3> LblReponse;
    QFrame* Shape1;  // the frame around the flags
    Toolbar* Bouton;
    ImageList* ImageList1;
    FXTimer* Timer1;  // the verdict's second
    FXSnd* FXSnd1;    // the end of a round

    // The question file and the round's draw.
    FichierQuiz Fichier;
    rt::Integer Score = 0;
    rt::Integer Compteur = 0;
    rt::Integer Survol = 0;  // -1: an answer may light up under the pointer

    void Bouton_ButtonClick(ToolbarButton* Button);
    void LblReponse_Click(int Index);
    void LblReponse_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Label1_MouseMove(int Button, int Shift, float X, float Y);
    void Timer1_Timer();
    void FXShape2_Click();

    static constexpr rt::Long kJaune = 65535;
    static constexpr rt::Long kMagenta = 16711935;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void keyEscape() override;
    void Form_Unload(int& cancel) override;

private:
    // The design, top to bottom (the order of creation is the order of drawing).
    void creerEntete();    // the title, the score, the question and its number
    void creerReponses();  // the blue panel and its three answers
    void creerDrapeaux();  // the frame and the toolbar of the fifteen flags
    void creerSolution();  // the solution, the state, ">>"
};
