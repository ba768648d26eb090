// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class FXShape;
class QString;
class QWidget;
namespace controls {
struct FontSpec;
}

namespace rt {
class Form;
}

// The way back from an activity screen to the main menu: interface sound 4,
// the menu shown modeless, then the screen unloaded (so the next visit starts
// afresh); the menu's activation redraws it. A screen that plays another sound
// first (a toolbar's "Retour" plays sound 1) calls JouerSon before this.

// Sound 4 first, or silence (the anthem screen).
enum class Son { Quatre, Aucun };
// Whether pending events run after the sound, before the menu is shown (the
// toolbar screens let the button come up first).
enum class Attente { Non, Oui };

void RetourAuSommaire(rt::Form* ecran, Son son = Son::Quatre, Attente attente = Attente::Non);

// From a screen that is already going (its Form_Unload, or the window
// manager's close): sound 4 unless son is Son::Aucun, then the menu shown.
void MontrerSommaire(Son son = Son::Quatre);

// Whether the menu is loaded and shown.
bool SommaireVisible();

// Asking first, in a screen's Form_Unload: the Yes/No question (No the default)
// with the program's title; on No the unload is cancelled and false returned.
bool DemanderAvantDeQuitter(const QString& question, int& cancel);

// The ">>" button that goes back: a captioned button in font, drawn pressed
// while the mouse button is down. The screen places it and connects its
// Click to its own way back.
enum class Appui {
    Direct,           // pressed at once
    ApresEvenements,  // pending events run first (the window may go meanwhile)
};
FXShape* BoutonRetour(QWidget* parent, const controls::FontSpec& font, Appui appui = Appui::Direct);
