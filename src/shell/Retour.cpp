// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Retour.h"

#include "controls/FXShape.h"
#include "runtime/Form.h"
#include "runtime/MsgBox.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"

#include <QPointer>

void RetourAuSommaire(rt::Form* ecran, Son son, Attente attente)
{
    if (son == Son::Quatre)
        Module1::JouerSon(4);
    if (attente == Attente::Oui)
        rt::DoEvents();
    // Showing the menu may run its activation, which pumps no events, but keep
    // a guard: the screen must still be there to be unloaded.
    QPointer<rt::Form> garde(ecran);
    rt::frm<frmSommaire>().Show();
    if (garde)
        garde->Unload();
}

void MontrerSommaire(Son son)
{
    if (son == Son::Quatre)
        Module1::JouerSon(4);
    rt::frm<frmSommaire>().Show();
}

bool SommaireVisible() { return rt::isLoaded<frmSommaire>() && rt::frm<frmSommaire>().isVisible(); }

bool DemanderAvantDeQuitter(const QString& question, int& cancel)
{
    const int answer =
        rt::MsgBox(question, rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton2, QStringLiteral("Orbalis"));
    if (answer == rt::vbYes)
        return true;
    cancel = 1;
    return false;
}

FXShape* BoutonRetour(QWidget* parent, const controls::FontSpec& font, Appui appui)
{
    auto* b = new FXShape(parent);
    b->setAppearance(FXShape::Appearance::Button);
    b->setFont(font);
    b->setCaption(QStringLiteral(">>"));
    b->setAccessibleName(QStringLiteral("Retour au sommaire"));
    rt::on(b, &FXShape::MouseDown, b, [b, appui](int, int, float, float) {
        QPointer<FXShape> bouton(b);
        if (appui == Appui::ApresEvenements)
            rt::DoEvents();
        if (bouton)
            bouton->setButtonLook(FXShape::ButtonLookPressed);
    });
    rt::on(b, &FXShape::MouseUp, b, [b](int, int, float, float) { b->setButtonLook(FXShape::ButtonLookRaised); });
    return b;
}
