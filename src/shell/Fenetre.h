// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/Form.h"

class QString;

// Where a screen opens.
enum class Place {
    AuCentre,         // in the middle of the screen, like the menu it replaces
    CommeLeSommaire,  // where the menu is; centred when there is none
    Libre,            // left to the screen (a window placed beside another)
};

// A screen's opening lines: its border, a client area of 640 by 480 pixels
// (9600 by 7200 twips), its title and its place.
void PreparerEcran(rt::Form* ecran, rt::Form::Border bord, const QString& titre, Place place = Place::AuCentre);
