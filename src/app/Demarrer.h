// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QString>

class frmSommaire;

// The program layer: the entry routine and the policies that concern every
// window of the program rather than one screen.
namespace app {
// Head starts on the menu's files in the data folder chemin: the system reads
// them ahead from the very start (before the application exists), their
// pictures are decoded on threads once it exists.
void AnticiperLecture(const QString& chemin);
void AnticiperImages(const QString& chemin);

// Whenever the menu has painted, the screens' pictures that are slow to
// decode are decoded on a thread while it waits for a click; they go when it
// hides (the screen opened has taken what it needs). Demarrer installs it.
void AnticiperPourLesEcrans(frmSommaire& menu);

// An activity screen closed by the window manager (its close button,
// Alt+F4) goes back to the menu with sound 4, as its own way back does,
// unless another window of the program is still shown. Demarrer installs it.
void InstallerFermetureSysteme();

// The program's entry: sets Chemin, hands the menu its screens and shows it.
void Demarrer();
}
