// SPDX-License-Identifier: GPL-2.0-or-later
#include "readers/frmEcole.h"

#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "readers/Lecteurs.h"
#include "runtime/FieldReader.h"
#include "runtime/Files.h"
#include "runtime/Keyboard.h"
#include "shell/Fenetre.h"
#include "shell/Module1.h"
#include "shell/Retour.h"

using namespace Module1;

namespace {
// TextSize of each hot spot's text.
constexpr int kTailles[15] = {9, 12, 10, 10, 12, 12, 10, 14, 14, 14, 14, 10, 11, 12, 12};
constexpr int kTaches = 15;
}

frmEcole::frmEcole()
{
    PreparerEcran(this, Border::None, QStringLiteral("Orbalis"));

    FXShape1 = new FXShape(this);
    rt::placeTw(FXShape1, 240, 210, 5610, 6510);
    FXShape1->setVisible(false);

    const QImage tuile = Lecteurs::image(QStringLiteral(":/readers/images/tuile_ecole.png"));
    FXLTexte = new FXLabel(this);
    FXLTexte->setFont(controls::FontSpec{QStringLiteral("Arial"), 24, true});
    FXLTexte->setCaption(QStringLiteral("Tous à vos cartables !"));
    FXLTexte->setBackPicture(tuile);
    // A release away from every spot keeps the size of the text before: a
    // long text in a large size would lose its last lines.
    FXLTexte->setShrinkToFit(true);
    rt::placeTw(FXLTexte, 6090, 390, 3330, 6030);
    FXLTexte->setVisible(false);

    FXLabel1 = new FXLabel(this);
    FXLabel1->setBackPicture(tuile);
    rt::placeTw(FXLabel1, 5955, 390, 120, 6045);

    new BoutonEcouter(this, 560, 440, FXLTexte);  // under the text, beside the return button
    FXShape2 = Lecteurs::boutonRetour(this, 8895, 6540);
    FXSnd1 = new FXSnd(this);

    rt::on(FXShape1, &FXShape::MouseMove, this, &frmEcole::FXShape1_MouseMove);
    rt::on(FXShape1, &FXShape::MouseUp, this, &frmEcole::FXShape1_MouseUp);
    rt::on(FXShape2, &FXShape::Click, this, &frmEcole::FXShape2_Click);
}

void frmEcole::Form_Load()
{
    FXLTexte->setTextEffect(FXLabel::TextEffectNone);
    setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Ecole\\Ecole.gif")));
    FXShape1->setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Ecole\\HEcole.gif")));
    FXShape1->setHotSpotFile(Chemin + QStringLiteral("\\Hspot\\Hspotecole.hsp"));
    // Up to fifteen texts; a shorter file leaves the later slots as they were.
    rt::FieldReader f(Chemin + QStringLiteral("\\Data\\Ecole.txt"));
    for (int k = 1; k <= kTaches; ++k) {
        if (f.atEnd())
            break;
        Textes(k) = f.next();
    }
    f.close();
}

void frmEcole::Form_Activate()
{
    FXShape1->setVisible(true);
    FXShape2->setVisible(true);
    FXShape1->Refresh();
    FXShape2->Refresh();
    FXLTexte->setVisible(true);
    FXLTexte->Refresh();
}

void frmEcole::Form_Unload(int&) { FXSnd1->setCommand(FXSnd::CommandStop); }

void frmEcole::FXShape1_MouseMove(int, int, float, float)
{
    // Lights without a sound; the spot lit last stays lit off the spots.
    const int h = FXShape1->HotSpotHit();
    if (h != -1 && FXShape1->HotSpotLit() != h) {
        FXShape1->setHotSpotLit(rt::Integer(h));
        FXShape1->setHotSpotEffect(FXShape::HotSpotEffectGlow);
    }
}

void frmEcole::FXShape1_MouseUp(int, int, float, float)
{
    // Until a spot has been lit there is no text to show.
    const int lit = FXShape1->HotSpotLit();
    if (lit < 0 || lit >= kTaches)
        return;
    FXLTexte->setCaption(Textes(lit + 1));
    FXLTexte->setTextEffect(FXLabel::TextEffectCurtain);
    FXSnd1->setFileName(Chemin + QStringLiteral("\\Media\\son10.wav"));
    FXSnd1->setCommand(FXSnd::CommandPlay);
    const int h = FXShape1->HotSpotHit();
    if (h >= 0 && h < kTaches)
        FXLTexte->setTextSize(rt::Integer(kTailles[h]));
}

void frmEcole::FXShape2_Click() { RetourAuSommaire(this); }

void frmEcole::keyEscape() { rt::keys::activate(FXShape2); }
