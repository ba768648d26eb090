// SPDX-License-Identifier: GPL-2.0-or-later
#include "maps/CarteEurope.h"

#include "controls/FXShape.h"
#include "maps/Placement.h"
#include "maps/frmCarte.h"
#include "runtime/Files.h"
#include "runtime/Keyboard.h"
#include "shell/Fenetre.h"
#include "shell/Module1.h"
#include "shell/Module2.h"
#include "shell/Retour.h"
#include "shell/frmSommaire.h"

#include <QPointer>

using namespace Module1;

const ConfigCarte frmCrtPhysique::kConfig = {
    "Carte physique de l'Europe",
    "\\physique\\Europe physique.gif",
    "\\Hspot\\hsphysique.hsp",
    "\\physique\\",
    {"France physique.gif", "Luxembourg physique.gif", "Irlande physique.gif", "Royaume-Uni physique.gif",
     "Pays-Bas physique.gif", "Danemark physique.gif", "Allemagne physique.gif", "Autriche physique.gif",
     "Italie physique.gif", "Grèce physique.gif", "Suède physique.gif", "Finlande physique.gif", "Espagne physique.gif",
     "Portugal physique.gif", "Belgique physique.gif"},
    QRect(0, 0, 9745, 7245),
    QRect(0, 0, 6660, 7195),
    QRect(8880, 6585, 480, 450),
};

const ConfigCarte frmCrtPolitique::kConfig = {
    "Carte politique de l'Europe",
    "\\Politique\\Europe Drapeaux.gif",
    "\\Hspot\\hspolitique.hsp",
    "\\Politique\\",
    {"France politique.gif", "Suède politique.gif", "Finlande politique.gif", "Danemark politique.gif",
     "Royaume-Uni politique.gif", "Pays-Bas politique.gif", "Belgique politique.gif", "Luxembourg politique.gif",
     "Allemagne politique.gif", "Autriche politique.gif", "Italie politique.gif", "Grèce politique.gif",
     "Espagne politique.gif", "Portugal politique.gif", "Irlande politique.gif"},
    QRect(-15, 0, 9750, 7245),
    QRect(-15, 0, 7485, 7200),
    QRect(8850, 6570, 480, 450),
};

frmCrtPhysique::frmCrtPhysique() : CarteEurope(kConfig) { }

frmCrtPolitique::frmCrtPolitique() : CarteEurope(kConfig) { }

namespace {
void placer(QWidget* w, const QRect& tw) { rt::placeTw(w, tw.x(), tw.y(), tw.width(), tw.height()); }
}

CarteEurope::CarteEurope(const ConfigCarte& config) : config_(config)
{
    PreparerEcran(this, Border::None, QString::fromUtf8(config_.titre));

    FXShape3 = new FXShape(this);
    placer(FXShape3, config_.fond);

    FXShape1 = new FXShape(this);
    placer(FXShape1, config_.calque);
    FXShape1->setVisible(false);

    FXShape2 = BoutonRetour(this, controls::FontSpec{QStringLiteral("Arial"), 12, true}, Appui::ApresEvenements);
    placer(FXShape2, config_.retour);
    FXShape2->setVisible(false);
    FXShape2->setCursor(Qt::PointingHandCursor);

    rt::on(FXShape1, &FXShape::MouseMove, this, &CarteEurope::FXShape1_MouseMove);
    rt::on(FXShape1, &FXShape::MouseUp, this, &CarteEurope::FXShape1_MouseUp);
    rt::on(FXShape2, &FXShape::Click, this, &CarteEurope::FXShape2_Click);
}

QString CarteEurope::chemin(const char* relatif) const { return Chemin + QString::fromUtf8(relatif); }

void CarteEurope::Form_Load()
{
    Module2::AuPremierPlan(this);
    // Decoded once: the window's own background, set at each activation, is
    // the same picture.
    carte_ = rt::loadPicture(chemin(config_.carte));
    FXShape3->setPicture(carte_);
    FXShape1->setHotSpotFile(chemin(config_.zones));
}

void CarteEurope::Form_Activate()
{
    setPicture(carte_);
    FXShape3->setVisible(false);
    FXShape1->setVisible(true);
    FXShape2->setVisible(true);
    FXShape1->Refresh();
    FXShape2->Refresh();
}

void CarteEurope::FXShape1_MouseMove(int, int, float, float)
{
    const int h = FXShape1->HotSpotHit();
    if (h != -1 && FXShape1->HotSpotLit() != h) {
        FXShape1->setHotSpotLit(rt::Integer(h));
        FXShape1->setHotSpotEffect(FXShape::HotSpotEffectGlow);
        JouerSon(2);
    }
    if (h == -1 && FXShape1->HotSpotLit() != kAucun) {
        FXShape1->setHotSpotLit(kAucun);
        FXShape1->setHotSpotEffect(FXShape::HotSpotEffectPlain);
    }
}

void CarteEurope::FXShape1_MouseUp(int, int, float, float)
{
    if (!FXShape1->ButtonDown())
        return;
    const int h = FXShape1->HotSpotHit();
    if (h >= 0 && h <= 14)
        AfficheCarte(QString::fromUtf8(config_.pays[std::size_t(h)]));
}

void CarteEurope::AfficheCarte(const QString& fichier)
{
    const bool nouvelle = !rt::isLoaded<frmCarte>();
    frmCarte& carte = rt::frm<frmCarte>();
    if (nouvelle) {
        // Out of the way of the states still to click and of the menu's
        // tiles, which it stays above once the child has gone back.
        std::vector<const QWidget*> ensuite;
        if (rt::isLoaded<frmSommaire>())
            ensuite.push_back(&rt::frm<frmSommaire>());
        maps::aCote(&carte, this, ensuite);
    }
    carte.FXShape1->setPicture(rt::loadPicture(chemin(config_.dossier) + fichier));
    carte.Show();
}

void CarteEurope::FXShape2_Click() { RetourAuSommaire(this); }

void CarteEurope::keyEscape() { rt::keys::activate(FXShape2); }
