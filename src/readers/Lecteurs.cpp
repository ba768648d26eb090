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
#include <future>
#include <map>

namespace Lecteurs {
namespace {
// The parliament's picture, 640x480 in full colour, is the one that takes a
// while to decode (a few milliseconds of its screen's first frame).
const QString kAnticipees[] = {QStringLiteral(":/readers/images/parlement.png")};
std::map<QString, std::future<QImage>> gAnticipees;  // the windows' thread only
}

QImage image(const QString& resource)
{
    if (auto it = gAnticipees.find(resource); it != gAnticipees.end()) {
        QImage decoded = it->second.get();
        gAnticipees.erase(it);
        return decoded;
    }
    return QImage(resource);
}

void anticiperImages()
{
    for (const QString& resource : kAnticipees)
        if (!gAnticipees.count(resource))
            gAnticipees.emplace(resource, std::async(std::launch::async, [resource] { return QImage(resource); }));
}

void oublierImagesAnticipees() { gAnticipees.clear(); }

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
