#pragma once

namespace rt {
class Form;
}

// The way back from an activity screen to the main menu: interface sound 4,
// the menu shown modeless, then the screen unloaded (so the next visit starts
// afresh); the menu's activation redraws it. A screen that plays another sound
// first (a toolbar's "Retour" plays sound 1) calls JouerSon before this; a
// screen that asks first asks before this.
void RetourAuSommaire(rt::Form* ecran);

// The same without sound 4 (the anthem screen goes back in silence).
void RetourAuSommaireSansSon(rt::Form* ecran);
