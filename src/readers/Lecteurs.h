// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "shell/Retour.h"

#include <QImage>
#include <QString>

class FXShape;
class ImageList;
class QWidget;
class Toolbar;

// Pieces the reading screens share: their return button, their text tiles
// and the toolbar of the fifteen states.
namespace Lecteurs {
// A picture stored with the program (":/area/images/name.png"); empty while
// it is not there, so a screen still opens without it.
QImage image(const QString& resource);
// The readers' large pictures decoded ahead on a thread, while the menu waits
// for a click; the screen that uses one takes it. Forgotten when the menu
// hides: another screen opened, which has no use for them.
void anticiperImages();
void oublierImagesAnticipees();

// The ">>" return button of the history, school and parliament screens,
// hidden until the screen shows it.
FXShape* boutonRetour(QWidget* parent, int left, int top, Appui appui = Appui::Direct);

// The sixteen pictures of the state toolbars: the fifteen flags, then the return arrow.
void remplirDrapeaux(ImageList* images);
// Buttons 1 to 15 (one group, key and tooltip the state's name) and 16 "Retour".
void ajouterBoutons(Toolbar* bar);
}
