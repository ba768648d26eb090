// SPDX-License-Identifier: GPL-2.0-or-later
#include "euro/frmEuro2.h"

#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "runtime/Application.h"
#include "runtime/Files.h"
#include "shell/Fenetre.h"
#include "shell/Module1.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

using namespace Module1;

controls::FontSpec frmEuro2::police() { return controls::FontSpec{QStringLiteral("Arial"), 13, true}; }

frmEuro2::frmEuro2()
{
    PreparerEcran(this, Border::FixedDialog, QStringLiteral("Euro ?"), Place::Libre);

    FXLabel1 = new FXLabel(this);
    rt::placeTw(FXLabel1, 0, 0, 8700, 7200);
    FXLabel1->setFont(police());
    FXLabel1->setForeColor(rt::rgb(0, 32, 96));
    FXLabel1->setCaption(QStringLiteral("L'euro\nnotre monnaie"));
    // The opening animation loops until the Notify handler changes it.
    FXLabel1->setAnimationStyle(FXLabel::AnimationBounce);
    FXLabel1->setAnimationLoop(true);
    FXLabel1->setAnimationHold(true);
    FXLabel1->setAnimated(true);
    auto* ecouter = new BoutonEcouter(this, 560, 444, FXLabel1);  // beside the return button
    FXLabel1->setVisible(false);

    VScroll1 = new QScrollBar(Qt::Vertical, this);

    VScroll1->setAccessibleName(QStringLiteral("Défilement du texte"));
    rt::placeTw(VScroll1, 8880, 120, 495, 6120);
    VScroll1->setRange(0, 1290);
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(100);
    VScroll1->setValue(0);
    ecouter->suivreAvec(VScroll1);

    Command1 = new QPushButton(QStringLiteral(">>"), this);
    Command1->setAccessibleName(QStringLiteral("Fermer le texte"));
    rt::placeTw(Command1, 8790, 6480, 690, 555);
    Command1->setFont(rt::layoutFont(QStringLiteral("Arial"), 10, true));

    rt::on(FXLabel1, &FXLabel::Notify, this, &frmEuro2::FXLabel1_Notify);
    rt::on(VScroll1, &QScrollBar::valueChanged, this, &frmEuro2::VScroll1_Change);
    rt::on(Command1, &QPushButton::clicked, this, &frmEuro2::Command1_Click);
}

void frmEuro2::Form_Load()
{
    setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Euro\\Fond.gif")));
    FXLabel1->setBackPicture(rt::loadPicture(Chemin + QStringLiteral("\\Euro\\Fond.gif")));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // In twips, in floating point; the window's frame is the window
        // manager's, so the client area is what is centred.
        const QRect s = screen->geometry();
        const double tw = rt::kTwipsPerPixel;
        const double top = (s.height() * tw - height() * tw) / 2;
        const double left = (s.width() * tw - width() * tw) / 2;
        setGeometry(QRect(QPoint(s.x() + int(std::lround(left / tw)), s.y() + int(std::lround(top / tw))), size()));
    }
    Etape = 0;
}

void frmEuro2::Form_Activate()
{
    Refresh();
    FXLabel1->setVisible(true);
}

void frmEuro2::FXLabel1_Notify()
{
    if (Etape == 0) {
        FXLabel1->setAnimationCount(1);
        Etape = 1;
        FXLabel1->Refresh();
    } else if (Etape == 1) {
        FXLabel1->setAnimated(false);
        FXLabel1->setAnimationLoop(false);
        FXLabel1->setAnimationStyle(FXLabel::AnimationRise);
        Etape = 2;
        FXLabel1->setAnimated(true);
        FXLabel1->setCaption(Textes(4));
    } else {
        FXLabel1->setAnimationHold(false);
    }
}

void frmEuro2::VScroll1_Change() { FXLabel1->setScrollOffset(rt::Integer(-VScroll1->value())); }

void frmEuro2::Command1_Click() { Unload(); }

void frmEuro2::keyEscape() { Command1->click(); }
