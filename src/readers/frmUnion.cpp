// SPDX-License-Identifier: GPL-2.0-or-later
#include "readers/frmUnion.h"

#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "readers/Lecteurs.h"
#include "runtime/FieldReader.h"
#include "runtime/Files.h"
#include "runtime/Keyboard.h"
#include "shell/Fenetre.h"
#include "shell/Module1.h"
#include "shell/Retour.h"

using namespace Module1;

namespace {
struct Chapitre {
    const char* titre;
    int top;     // twips
    int taille;  // TextSize of its text
};
const Chapitre kChapitres[4] = {
    {"Pourquoi a-t-on créé l'Union européenne ?", 720, 13},
    {"Les débuts de la construction européenne", 2205, 12},
    {"De nouveaux membres pour l'Union européenne", 3690, 11},
    {"En mai, tous pour la fête de l'Union", 5175, 14},
};
}

frmUnion::frmUnion()
{
    PreparerEcran(this, Border::None, QStringLiteral("Orbalis"));

    const QImage tuile = Lecteurs::image(QStringLiteral(":/readers/images/tuile_union.png"));
    for (int i = 1; i <= 4; ++i) {
        auto* b = new FXShape(this);
        b->setIndex(i);
        b->setAppearance(FXShape::Appearance::Button);
        b->setFont(controls::FontSpec{QStringLiteral("MS Sans Serif"), 12, true});
        rt::placeTw(b, 570, kChapitres[i - 1].top, 3495, 1305);
        b->setVisible(false);
        FXShape2_[std::size_t(i - 1)] = b;
        rt::on(b, &FXShape::MouseDown, this,
               [this, i](int Button, int Shift, float X, float Y) { FXShape2_MouseDown(i, Button, Shift, X, Y); });
        rt::on(b, &FXShape::MouseUp, this,
               [this, i](int Button, int Shift, float X, float Y) { FXShape2_MouseUp(i, Button, Shift, X, Y); });
    }

    FXShape1 = new FXShape(this);
    FXShape1->setAppearance(FXShape::Appearance::Box);
    FXShape1->setFont(controls::FontSpec{QStringLiteral("MS Sans Serif"), 18, false});
    FXShape1->setCaption(QStringLiteral("L'UNION EUROPEENNE"));
    rt::placeTw(FXShape1, 270, 195, 4290, 465);
    FXShape1->setVisible(false);

    FXLTexte = new FXLabel(this);
    FXLTexte->setFont(controls::FontSpec{QStringLiteral("Arial"), 11.25, true});
    FXLTexte->setBackPicture(tuile);
    rt::placeTw(FXLTexte, 4905, 555, 4485, 6300);
    FXLTexte->setVisible(false);

    FXLabel1 = new FXLabel(this);
    FXLabel1->setBackPicture(tuile);
    rt::placeTw(FXLabel1, 4890, 360, 4530, 195);

    new BoutonEcouter(this, 296, 48, FXLTexte);  // between the topics and the text
    FXShape3 = Lecteurs::boutonRetour(this, 195, 6525, Appui::ApresEvenements);
    FXShape3->setVisible(true);
    rt::on(FXShape3, &FXShape::Click, this, &frmUnion::FXShape3_Click);
}

void frmUnion::Form_Load()
{
    setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Union\\Fond.gif")));
    for (int i = 1; i <= 4; ++i)
        FXShape2(i)->setCaption(QString::fromUtf8(kChapitres[i - 1].titre));
    rt::FieldReader f(Chemin + QStringLiteral("\\Data\\Union.txt"));
    // The end is tested before each group of four only: a group cut short
    // is a run-time error, and of several groups the last one stays.
    while (!f.atEnd())
        for (int k = 1; k <= 4; ++k)
            Textes(k) = f.next();
    f.close();
    FXLTexte->setTextEffect(FXLabel::TextEffectNone);
}

void frmUnion::Form_Activate()
{
    FXLTexte->setVisible(true);
    FXShape1->setVisible(true);
    FXShape1->Refresh();
    FXLTexte->Refresh();
    for (int i = 1; i <= 4; ++i) {
        FXShape2(i)->setVisible(true);
        FXShape2(i)->Refresh();
    }
    FXShape3->setVisible(true);
    FXShape3->Refresh();
}

void frmUnion::FXShape2_MouseDown(int Index, int, int, float, float)
{
    FXShape2(Index)->setHeld(true);
    FXShape2(Index)->setButtonLook(FXShape::ButtonLookPressed);
    FXLTexte->setHighlight(true);
}

void frmUnion::FXShape2_MouseUp(int Index, int, int, float, float)
{
    JouerSon(1);
    FXLTexte->setTextEffect(FXLabel::TextEffectFade);
    FXLTexte->setTextSize(rt::Integer(kChapitres[Index - 1].taille));
    FXShape2(Index)->setButtonLook(FXShape::ButtonLookUsed);
    FXShape2(Index)->setHeld(false);
    FXLTexte->setHighlight(false);
    FXLTexte->setCaption(Textes(Index));
}

void frmUnion::FXShape3_Click() { RetourAuSommaire(this); }

void frmUnion::keyEscape() { rt::keys::activate(FXShape3); }
