// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QMetaObject>
#include <span>

// The activity screens of the main menu, by hot-spot number. The menu knows
// no screen itself: the program hands it its table (app/Registre.h) before
// the menu is created.
namespace rt {
class Form;
}

namespace Ecrans {
// One screen of the menu.
struct Ecran {
    int zone;                   // the menu's hot spot that opens it (its row in the table)
    const QMetaObject* classe;  // its window's class
    const char* titre;          // its name on the menu's picture, UTF-8
    void (*ouvrir)();           // shows it modeless, creating it if needed
    rt::Form* (*charge)();      // its window while it is loaded, else nullptr
    void (*fermer)();           // destroys its window, if loaded, without its unload handling

    // The window's class name, "frmQuiz".
    const char* nom() const { return classe->className(); }
};

// The table of the screens, row h for hot spot h. The rows must outlive the
// menu; the table is read, never copied.
void inscrire(std::span<const Ecran> table);

// The screens inscribed, in hot-spot order.
std::span<const Ecran> table();

// How many hot spots open a screen: also the number of the menu's hot spots.
int nombre();

// Shows the screen of hot spot h (0 to nombre() - 1) modeless, creating it if
// needed. Returns false, showing nothing, when h has no screen or is out of range.
bool OuvrirEcran(int h);

// Whether form is the screen the menu opened last (not a window that screen
// opened itself, such as a state's map).
bool estActivite(const rt::Form* form);

// Whether hot spot h opens a screen.
bool aUnEcran(int h);

// For tests: hot spot h opens what ouverture shows instead of its screen;
// nullptr gives it back its own.
using Ouverture = void (*)();
void remplacerEcran(int h, Ouverture ouverture);
}
