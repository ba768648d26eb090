#include "readers/Lecteurs.h"

#include "controls/FXShape.h"
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "runtime/Form.h"

#include <QStringList>

#include <algorithm>

namespace Lecteurs {
const QStringList kCles = {
    QStringLiteral("Allemagne"), QStringLiteral("Autriche"), QStringLiteral("Belgique"), QStringLiteral("Danemark"),
    QStringLiteral("Espagne"),   QStringLiteral("Finlande"), QStringLiteral("France"),   QStringLiteral("Royaume-Uni"),
    QStringLiteral("Grèce"),     QStringLiteral("Irlande"),  QStringLiteral("Italie"),   QStringLiteral("Luxembourg"),
    QStringLiteral("Pays-Bas"),  QStringLiteral("Portugal"), QStringLiteral("Suède"),    QStringLiteral("Retour"),
};

QImage image(const QString& resource) { return QImage(resource); }

FXShape* boutonRetour(QWidget* parent, int left, int top)
{
    auto* b = new FXShape(parent);
    b->setAppearance(FXShape::Appearance::Button);
    b->setFont(controls::FontSpec{QStringLiteral("MS Sans Serif"), 12, true});
    b->setCaption(QStringLiteral(">>"));
    b->setAccessibleName(QStringLiteral("Retour au sommaire"));
    rt::placeTw(b, left, top, 480, 450);
    b->setVisible(false);
    return b;
}

namespace {
// File names of the flag pictures, in the toolbar's order.
const char* const kDrapeaux[15] = {"allemagne", "autriche",   "belgique",    "danemark", "espagne",
                                   "finlande",  "france",     "royaume-uni", "grece",    "irlande",
                                   "italie",    "luxembourg", "pays-bas",    "portugal", "suede"};
}

void remplirDrapeaux(ImageList* images)
{
    // A missing picture still takes its place, so button i keeps picture i;
    // the first picture sets the size the toolbar draws them at.
    for (const char* name : kDrapeaux) {
        QImage flag = image(QStringLiteral(":/controls/images/flags/%1.png").arg(QLatin1String(name)));
        if (flag.isNull()) {
            flag = QImage(32, 24, QImage::Format_ARGB32);
            flag.fill(Qt::transparent);
        }
        images->addImage(flag);
    }
    QImage back = image(QStringLiteral(":/controls/images/retour.png"));
    if (back.isNull()) {
        back = QImage(32, 24, QImage::Format_ARGB32);
        back.fill(Qt::transparent);
    }
    images->addImage(back);
}

void ajouterBoutons(Toolbar* bar)
{
    for (int i = 0; i < 15; ++i)
        bar->addButton(kCles[i], ToolbarButton::tbrButtonGroup, i + 1, kCles[i]);
    bar->addButton(kCles[15], ToolbarButton::tbrDefault, 16, kCles[15]);
}
}
