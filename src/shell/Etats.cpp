// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Etats.h"

#include "controls/ImageList.h"
#include "controls/Toolbar.h"

#include <QImage>

namespace Etats {
int indice(const QString& n)
{
    for (int i = 0; i < kNombre; ++i)
        if (n == nom(i))
            return i;
    return -1;
}

QImage drapeau(int i, QSize taille)
{
    const QImage image(
        QStringLiteral(":/controls/images/flags/%1.png").arg(QLatin1String(kEtats[std::size_t(i)].drapeau)));
    if (image.isNull()) {
        QImage vide(taille, QImage::Format_ARGB32_Premultiplied);
        vide.fill(Qt::transparent);
        return vide;
    }
    return image.size() == taille ? image : image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int ajouterDrapeaux(ImageList* images, QSize taille)
{
    int premiere = 0;
    for (int i = 0; i < kNombre; ++i) {
        const int n = images->addImage(drapeau(i, taille));
        if (i == 0)
            premiere = n;
    }
    return premiere;
}

void ajouterBoutons(Toolbar* bar, int premiereImage, Nom montre)
{
    for (int i = 0; i < kNombre; ++i) {
        const QString cle = nom(i);
        bar->addButton(cle, ToolbarButton::tbrButtonGroup, premiereImage + i, cle,
                       montre == Nom::SurLeBouton ? cle : QString());
    }
}
}
