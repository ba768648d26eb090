// SPDX-License-Identifier: GPL-2.0-or-later
#include "readers/Lecteurs.h"

#include "controls/FXShape.h"
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "runtime/Form.h"
#include "shell/Etats.h"
#include "shell/Retour.h"

#include <QStringList>

#include <algorithm>

namespace Lecteurs {
QImage image(const QString& resource) { return QImage(resource); }

FXShape* boutonRetour(QWidget* parent, int left, int top, Appui appui)
{
    FXShape* b = BoutonRetour(parent, controls::FontSpec{QStringLiteral("MS Sans Serif"), 12, true}, appui);
    rt::placeTw(b, left, top, 480, 450);
    b->setVisible(false);
    return b;
}

void remplirDrapeaux(ImageList* images)
{
    Etats::ajouterDrapeaux(images);
    QImage back = image(QStringLiteral(":/controls/images/retour.png"));
    if (back.isNull()) {
        back = QImage(Etats::kTailleDrapeau, QImage::Format_ARGB32_Premultiplied);
        back.fill(Qt::transparent);
    }
    images->addImage(back);
}

void ajouterBoutons(Toolbar* bar)
{
    Etats::ajouterBoutons(bar, 1);
    bar->addButton(QStringLiteral("Retour"), ToolbarButton::tbrDefault, 16, QStringLiteral("Retour"));
}
}
