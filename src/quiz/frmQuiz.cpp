// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/frmQuiz.h"

#include "controls/BoutonEcouter.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/FXTimer.h"
#include "controls/ImageList.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "runtime/Files.h"
#include "runtime/Keyboard.h"
#include "runtime/RuntimeError.h"
#include "shell/Etats.h"
#include "shell/Fenetre.h"
#include "shell/Module1.h"
#include "shell/Module2.h"
#include "shell/Retour.h"

#include <QFrame>

using namespace Module1;

namespace {
const controls::FontSpec kGras{QStringLiteral("Arial"), 9.75, true};

FXShape* boite(QWidget* parent, int left, int top, int width, int height, const QString& caption = {})
{
    auto* s = new FXShape(parent);
    s->setAppearance(FXShape::Appearance::Box);
    s->setFont(kGras);
    s->setCaption(caption);
    rt::placeTw(s, left, top, width, height);
    return s;
}

// The answers' pointer, stored with the window: a hand pointing with the tip
// of its finger.
const QPoint kBoutDuDoigt(13, 1);

// The flags at the size that lets the fifteen named buttons fit the bar in
// four rows, their proportions kept.
constexpr QSize kDrapeau(13, 10);
}

frmQuiz::frmQuiz()
{
    PreparerEcran(this, Border::None, QStringLiteral("Le Quiz de l'Union"), Place::CommeLeSommaire);
    creerEntete();
    creerReponses();
    creerDrapeaux();
    creerSolution();

    // The question, then its three answers.
    auto* ecouter = new BoutonEcouter(this, 116, 150);
    ecouter->setSource([this] {
        QVector<BoutonEcouter::Morceau> lu{{QString(), lblquestion->Caption().trimmed(), nullptr, 0, lblquestion}};
        for (int i = 0; i < 3; ++i)
            lu.append({QStringLiteral("Réponse %1 : ").arg(i + 1), LblReponse[i]->Caption().trimmed(), nullptr, 0,
                       LblReponse[i]});
        if (lu.front().texte.isEmpty())
            return QVector<BoutonEcouter::Morceau>();  // no question yet
        return lu;
    });

    for (int i = 0; i < 4; ++i)
        FXShape1[i]->setVisible(false);
    Gagne->setVisible(false);
    Essai->setVisible(false);
    lblSolution->setVisible(false);
    // The answers lie above the panel.
    for (Label* r : LblReponse)
        r->raise();

    Timer1 = new FXTimer(this);
    Timer1->setInterval(1000);
    Timer1->setEnabled(false);
    FXSnd1 = new FXSnd(this);

    rt::on(Bouton, &Toolbar::ButtonClick, this, &frmQuiz::Bouton_ButtonClick);
    for (int i = 0; i < 3; ++i) {
        rt::on(LblReponse[i], &Label::Click, this, [this, i] { LblReponse_Click(i); });
        rt::on(LblReponse[i], &Label::MouseMove, this,
               [this, i](int b, int s, float x, float y) { LblReponse_MouseMove(i, b, s, x, y); });
    }
    rt::on(Label1, &Label::MouseMove, this, &frmQuiz::Label1_MouseMove);
    rt::on(Timer1, &FXTimer::Timer, this, &frmQuiz::Timer1_Timer);
    rt::on(FXShape2, &FXShape::Click, this, &frmQuiz::FXShape2_Click);
}

void frmQuiz::creerEntete()
{
    FXShape1[4] = boite(this, 165, 135, 3165, 465, QStringLiteral("Le Quiz de l'Union"));
    FXShape1[4]->setFont(controls::FontSpec{QStringLiteral("Arial"), 12, true});
    FXShape1[3] = boite(this, 4755, 180, 960, 465, QStringLiteral("Score"));
    Gagne = boite(this, 5805, 180, 1095, 465, QStringLiteral("0 / 10"));
    FXShape1[0] = boite(this, 225, 930, 1365, 465, QStringLiteral("Question"));
    Essai = boite(this, 1620, 945, 495, 465);
    lblquestion = boite(this, 255, 1515, 9045, 600);
    lblquestion->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FXShape1[1] = boite(this, 255, 2190, 1395, 465, QStringLiteral("Réponse"));
}

void frmQuiz::creerReponses()
{
    Label1 = new Label(this);
    rt::placeTw(Label1, 150, 2775, 4290, 2235);
    // The European blue behind the yellow answers.
    Label1->setBackColor(rt::rgb(0x00, 0x33, 0x99));
    Label1->setBackStyle(Label::BackStyle::Opaque);
    const QImage pointeur(QStringLiteral(":/quiz/images/pointeur.png"));
    const int hauts[3] = {3075, 3795, 4515};
    const int gauches[3] = {285, 270, 270};
    for (int i = 0; i < 3; ++i) {
        LblReponse[i] = new Label(this);
        rt::placeTw(LblReponse[i], gauches[i], hauts[i], 3945, 495);
        LblReponse[i]->setForeColor(kJaune);
        LblReponse[i]->setFont(kGras);
        LblReponse[i]->setMouseIcon(pointeur, kBoutDuDoigt);
        LblReponse[i]->setEnabled(false);
        rt::keys::setTarget(LblReponse[i], true);
    }
}

void frmQuiz::creerDrapeaux()
{
    Shape1 = new QFrame(this);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #003399; }"));
    rt::placeTw(Shape1, 4665, 2685, 4440, 2760);

    ImageList1 = new ImageList(this);
    ImageList1->setImageSize(kDrapeau);
    Bouton = new Toolbar(this);
    Bouton->setImageList(ImageList1);
    Etats::ajouterBoutons(Bouton, Etats::ajouterDrapeaux(ImageList1, kDrapeau), Etats::Nom::SurLeBouton);
    rt::placeTw(Bouton, 4800, 2820, 4200, 870);
}

void frmQuiz::creerSolution()
{
    FXShape1[2] = boite(this, 285, 5370, 1320, 510, QStringLiteral("Solution"));
    Pays = boite(this, 4680, 5655, 2910, 495);
    lblSolution = boite(this, 255, 6000, 3945, 600);
    lblSolution->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    FXShape2 = BoutonRetour(this, controls::FontSpec{QStringLiteral("Arial"), 9.75, true}, Appui::ApresEvenements);
    rt::placeTw(FXShape2, 8670, 6315, 480, 450);
}

void frmQuiz::Form_Load()
{
    Score = 0;
    Module2::AuPremierPlan(this);
    Fichier.Ouvrir(Chemin + QStringLiteral("\\Data\\Quiz.txt"));
    setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Fiche\\fichetat.gif")));
}

void frmQuiz::Form_Activate()
{
    for (int i = 0; i <= 3; ++i)
        FXShape1[i]->setVisible(true);
    for (Label* r : LblReponse)
        r->setVisible(true);
    Essai->setVisible(true);
    Gagne->setVisible(true);
    lblSolution->setVisible(true);
}

void frmQuiz::Bouton_ButtonClick(ToolbarButton* Button)
{
    JouerSon(1);
    FichierQuiz::plage(Button->Key(), Fichier.Premiere, Fichier.Derniere);
    if (Button->Index() >= 0 && Button->Index() <= 15) {
        // A verdict still on screen belongs to the round being left: its
        // second must not run into the new round and swallow its first question.
        Timer1->setEnabled(false);
        lblSolution->setCaption(QString());
        Compteur = 0;
        Pays->setCaption(Button->Key());
        Pays->Refresh();
        Fichier.TirerQuestions();
        Affichage();
        Score = 0;
        Essai->setCaption(0);
        Gagne->setCaption(QStringLiteral("0 / 10"));
    }
}

void frmQuiz::Affichage()
{
    if (Compteur == 10) {
        FXSnd1->setFileName(Chemin + QStringLiteral("\\Media\\son8.wav"));
        FXSnd1->setCommand(FXSnd::CommandPlay);
        for (int i = 1; i <= 15; ++i)
            Bouton->Buttons(i)->setEnabled(true);
        for (Label* r : LblReponse) {
            r->setCaption(QString());
            r->setEnabled(false);
        }
        lblquestion->setCaption(QString());
        lblquestion->setEnabled(false);
        Compteur = 0;
        return;
    }
    for (Label* r : LblReponse)
        r->setEnabled(true);
    ++Compteur;
    Fichier.Lire(Fichier.Tirage.at(std::size_t(Compteur)));
    const QString espace = QStringLiteral(" ");
    lblquestion->setCaption(espace + FichierQuiz::texte(Fichier.Enreg.Question));
    LblReponse[0]->setCaption(espace + FichierQuiz::texte(Fichier.Enreg.Reponse1));
    LblReponse[1]->setCaption(espace + FichierQuiz::texte(Fichier.Enreg.Reponse2));
    LblReponse[2]->setCaption(espace + FichierQuiz::texte(Fichier.Enreg.Reponse3));
}

void frmQuiz::LblReponse_Click(int Index)
{
    if (Score == 0)
        for (int i = 1; i <= 15; ++i)
            if (Bouton->Buttons(i)->Value() == 0)
                Bouton->Buttons(i)->setEnabled(false);
    for (Label* r : LblReponse)
        r->setEnabled(false);
    const QString solution = FichierQuiz::texte(Fichier.Enreg.Solution);
    if (solution == QString::number(Index)) {
        lblSolution->setCaption(QStringLiteral("Bonne réponse"));
        ++Score;
        Gagne->setCaption(QString::number(Score) + QStringLiteral(" / 10"));
    } else {
        const int juste = solution.size() == 1 ? solution.at(0).unicode() - u'0' : -1;
        if (juste < 0 || juste > 2)
            rt::fail(rt::ErrorKind::BadFileFormat, Fichier.chemin(),
                     QStringLiteral("enregistrement %1 : la solution « %2 » n'est pas 0, 1 ou 2")
                         .arg(Fichier.NumEnreg)
                         .arg(FichierQuiz::texte(Fichier.Enreg.Solution)));
        lblSolution->setCaption(LblReponse[std::size_t(juste)]->Caption());
    }
    Essai->setCaption(Essai->CaptionValue() + 1);
    Timer1->setEnabled(true);
}

void frmQuiz::Timer1_Timer()
{
    lblSolution->setCaption(QString());
    Affichage();
    Timer1->setEnabled(false);
}

void frmQuiz::Label1_MouseMove(int, int, float, float)
{
    if (Survol == 0) {
        for (Label* r : LblReponse)
            r->setForeColor(kJaune);
        Survol = -1;
    }
}

void frmQuiz::LblReponse_MouseMove(int Index, int, int, float, float)
{
    if (Survol == -1) {
        LblReponse[std::size_t(Index)]->setForeColor(kMagenta);
        Survol = 0;
    }
}

void frmQuiz::FXShape2_Click() { RetourAuSommaire(this); }

void frmQuiz::keyEscape() { rt::keys::activate(FXShape2); }

void frmQuiz::Form_Unload(int&)
{
    Fichier.Fermer();
    Survol = 0;
}
