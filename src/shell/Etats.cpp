// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Etats.h"

#include "controls/ImageList.h"
#include "controls/Toolbar.h"

#include <QImage>
#include <map>
#include <tuple>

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
    // Decoded once a size for the whole run: four screens' toolbars show the
    // fifteen flags, and each opening read the fifteen files again. The
    // pictures are shared, not copied, by the image lists that take them.
    static std::map<std::tuple<int, int, int>, QImage> lus;
    const auto cle = std::make_tuple(i, taille.width(), taille.height());
    if (const auto it = lus.find(cle); it != lus.end())
        return it->second;
    const QImage image(
        QStringLiteral(":/controls/images/flags/%1.png").arg(QLatin1String(kEtats[std::size_t(i)].drapeau)));
    QImage dessin;
    if (image.isNull()) {
        dessin = QImage(taille, QImage::Format_ARGB32_Premultiplied);
        dessin.fill(Qt::transparent);
    } else {
        dessin = image.size() == taille ? image : image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return lus.emplace(cle, dessin).first->second;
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
