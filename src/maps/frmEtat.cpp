// SPDX-License-Identifier: GPL-2.0-or-later
#include "maps/frmEtat.h"

#include "controls/BoutonEcouter.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/FXVid.h"
#include "controls/Label.h"
#include "maps/Panneau.h"
#include "maps/Placement.h"
#include "runtime/Application.h"
#include "runtime/DisplayScale.h"
#include "runtime/FieldReader.h"
#include "runtime/Files.h"
#include "runtime/Keyboard.h"
#include "runtime/Rounding.h"
#include "runtime/Win1252.h"
#include "shell/Etats.h"
#include "shell/Fenetre.h"
#include "shell/Module1.h"
#include "shell/Retour.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <future>
#include <optional>

using namespace Module1;

const std::array<const char*, 15> frmEtat::kPays = Etats::dansLOrdreDeLaFiche();

namespace {
// One line of the sheet: box k's rectangle, and the caption that goes with it
// (beside the box, on its left, or above it). Twips.
struct Ligne {
    int legende;  // the lblFiche element that names box k
    const char* texte;
    int gauche, haut;  // the caption's place
    bool aCote;        // beside the box rather than above it
    int boxLeft, boxTop, boxWidth, boxHeight;
};

// Box 14 (imports) lies under lblFiche(15) and box 15 (exports) under lblFiche(14).
const Ligne kLignes[17] = {
    {1, "Population en millions d'habitants", 1950, 435, true, 5010, 450, 870, 330},
    {2, "Densité au km2", 7770, 720, true, 8550, 735, 870, 330},
    {3, "Taux d'urbanisation", 6645, 1275, true, 8475, 1230, 930, 330},
    {4, "Espérance de vie hommes / femmes", 2880, 780, true, 6210, 750, 1500, 270},
    {5, "Taux d'alphabétisation", 2355, 1140, true, 4440, 1095, 900, 300},
    {6, "Langues", 270, 1410, false, 225, 1665, 4530, 735},
    {7, "Composition de la population", 4890, 1485, false, 4845, 1740, 4575, 885},
    {8, "Religions", 270, 2430, false, 285, 2700, 4545, 690},
    {9, "Nom officiel", 4950, 2640, false, 4875, 2940, 3060, 525},
    {10, "Capitale", 7920, 2640, false, 7965, 2955, 1470, 360},
    {11, "Régime politique", 210, 3420, true, 1710, 3420, 3105, 645},
    {12, "Monnaie", 4980, 3525, true, 5865, 3510, 3570, 330},
    {13, "Partenaires économiques", 180, 4995, true, 1470, 5055, 7980, 645},
    {15, "Importation", 210, 3855, false, 180, 4080, 4620, 930},
    {14, "Exportation", 4905, 3825, false, 4905, 4095, 4545, 930},
    {16, "Cultures", 240, 5745, true, 1110, 5730, 8310, 630},
    {17, "Elevage", 225, 6405, true, 1125, 6390, 7320, 630},
};

// The panels' tints by theme: people, languages and beliefs, the state,
// trade, the land.
struct Teinte {
    const char* fond;
    const char* bord;
};
Teinte teinte(int k)
{
    if (k <= 5)
        return {"#fff6cc", "#e0b400"};
    if (k <= 8 || k >= 16)
        return {"#e3f5dc", "#5fae4f"};
    if (k <= 12)
        return {"#e2ecff", "#6f95d8"};
    return {"#ffe9d6", "#e08a3c"};
}

// Space between a caption and the box beside it.
constexpr int kEcart = 45;

QString dansFiche(const QString& nom, const char* extension)
{
    return Chemin + QStringLiteral("\\Fiche\\") + nom + QString::fromLatin1(extension);
}

QString cheminDuFond() { return Chemin + QStringLiteral("\\Fiche\\fichetat.gif"); }

// The sheet's picture is a plain card, which the quiz shares: each box has its
// own panel, a little larger than the box so that the text keeps all its room,
// tinted by theme. Box k's panel, in the window's pixels.
QRect panneauDe(int k)
{
    const Ligne& l = kLignes[k - 1];
    return QRect(rt::twipsToPixels(l.boxLeft), rt::twipsToPixels(l.boxTop), rt::twipsToPixels(l.boxWidth),
                 rt::twipsToPixels(l.boxHeight))
        .adjusted(-2, -2, 2, 2);
}

// The panels that reach into zone. The last box's panel lies lowest: where
// two panels meet, the earlier box's border is on top.
void dessinerPanneaux(QPainter& p, const QRect& zone)
{
    for (int k = 17; k >= 1; --k) {
        const QRect r = panneauDe(k);
        if (zone.intersects(r))
            panneau::dessiner(p, r, QColor(QLatin1String(teinte(k).fond)), QColor(QLatin1String(teinte(k).bord)));
    }
}

// The sheet's picture, and whether the panels are drawn on it already.
struct Fond {
    QImage image;
    bool avecPanneaux = false;
};

// The picture read as the sheet reads it, at the scale the windows are drawn
// at. Where it is shown pixel for pixel, in full colour, the panels are drawn
// on it at once: the very pixels the window would draw over it. Elsewhere
// (a picture enlarged or reduced as it is shown) the window draws them.
Fond faireFond(const QString& chemin, double echelle)
{
    Fond fond{rt::loadPictureFromDisk(chemin, echelle)};
    if (fond.image.devicePixelRatio() == echelle && fond.image.format() == QImage::Format_RGB32) {
        QPainter p(&fond.image);
        dessinerPanneaux(p, QRect(QPoint(0, 0), rt::displayscale::kDesign));
        fond.avecPanneaux = true;
    }
    return fond;
}

// The picture made ahead, for that path and scale (the windows' thread only).
struct FondAnticipe {
    QString chemin;
    double echelle;
    std::future<std::optional<Fond>> fond;
};
std::optional<FondAnticipe> gFond;

// The one made ahead for this path and scale, given once; waits while it is
// still being made. Nothing where none was, or it did not load.
std::optional<Fond> prendreFond(const QString& chemin, double echelle)
{
    if (!gFond || gFond->chemin != chemin || gFond->echelle != echelle)
        return std::nullopt;
    std::optional<Fond> fond = gFond->fond.get();
    gFond.reset();
    return fond;
}
}

void frmEtat::AnticiperFond()
{
    const QString chemin = cheminDuFond();
    const double echelle = rt::displayscale::current();
    // From a scale of 1.5 the picture is its twin of twice the size, 5 MB
    // held while the menu waits: more than the menu may add to the visit.
    if (echelle >= 1.5 || rt::isLoaded<frmEtat>() || (gFond && gFond->chemin == chemin && gFond->echelle == echelle))
        return;
    gFond.reset();
    gFond.emplace(FondAnticipe{chemin, echelle, std::async(std::launch::async, [chemin, echelle] {
                                   try {
                                       return std::optional<Fond>(faireFond(chemin, echelle));
                                   } catch (...) {
                                       // Read again, and reported, when the sheet opens.
                                       return std::optional<Fond>();
                                   }
                               })});
}

void frmEtat::OublierFond() { gFond.reset(); }

bool frmEtat::FondAnticipeEnAttente() { return gFond.has_value(); }

frmEtat::frmEtat()
{
    PreparerEcran(this, Border::FixedSingle, QStringLiteral("Carte d'identité des Pays de l'Union européenne"));

    const controls::FontSpec legende{QStringLiteral("Arial"), 8, true};
    for (const Ligne& l : kLignes) {
        const int k = int(&l - kLignes) + 1;
        auto* box = new FXShape(this);
        box->setIndex(k);
        rt::placeTw(box, l.boxLeft, l.boxTop, l.boxWidth, l.boxHeight);
        box->setFont(controls::FontSpec{QStringLiteral("Arial"), 8, false});
        // Figures in the middle of their small boxes, sentences from the left.
        box->setCaptionAlignment(l.boxWidth <= 1500 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        FXFiche[std::size_t(k)] = box;

        auto* label = new Label(QString::fromUtf8(l.texte), this);
        label->setFont(legende);
        label->setForeColor(rt::rgb(0x00, 0x33, 0x99));
        // As wide as its text, within the room it has; two lines where one
        // does not fit.
        const int room = rt::twipsToPixels(l.aCote ? l.boxLeft - l.gauche - kEcart : l.boxWidth);
        const int width = std::min(room, QFontMetrics(legende.toFont()).horizontalAdvance(label->text()) + 2);
        label->setGeometry(rt::twipsToPixels(l.gauche), rt::twipsToPixels(l.haut), width, label->heightForWidth(width));
        lblFiche[std::size_t(l.legende)] = label;
    }

    // A caption of two lines would touch the box above it ("Partenaires
    // économiques" under the imports): it goes down just below that box.
    for (Label* label : lblFiche) {
        if (!label)
            continue;
        for (const FXShape* box : FXFiche)
            if (box && label->geometry().intersects(box->geometry()) && box->geometry().top() < label->y())
                label->move(label->x(), box->geometry().bottom() + 1);
    }

    // The facts, caption by caption: "Capitale : Berlin."
    auto* ecouter = new BoutonEcouter(this, 116, 56);
    ecouter->setSource([this] {
        QVector<BoutonEcouter::Morceau> faits;
        for (const Ligne& l : kLignes) {
            const int k = int(&l - kLignes) + 1;
            const QString valeur = FXFiche[std::size_t(k)]->Caption().trimmed();
            if (!valeur.isEmpty())
                faits.append({QString(),
                              lblFiche[std::size_t(l.legende)]->Caption() + QStringLiteral(" : ") + valeur +
                                  (valeur.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")),
                              nullptr, 0, FXFiche[std::size_t(k)]});
        }
        return faits;
    });

    cbpays = new QComboBox(this);
    cbpays->setFont(rt::layoutFont(QStringLiteral("Arial"), 10, true));
    cbpays->setMaxVisibleItems(15);
    cbpays->move(rt::twipsToPixels(6825), rt::twipsToPixels(195));
    cbpays->resize(rt::twipsToPixels(2445), cbpays->sizeHint().height());
    cbpays->setCursor(Qt::PointingHandCursor);

    Image2 = new FXShape(this);
    rt::placeTw(Image2, 6090, 150, 480, 480);
    Image2->setCursor(Qt::PointingHandCursor);
    // The icon is stored with the window; an empty picture leaves the place
    // clickable all the same.
    Image2->setPicture(QImage(QStringLiteral(":/maps/images/musique.png")));
    rt::keys::setTarget(Image2, true);
    Image2->setAccessibleName(QStringLiteral("Musique"));
    cbpays->setAccessibleName(QStringLiteral("Pays"));

    Video = new FXVid(this);
    rt::placeTw(Video, 165, 180, 1440, 1080);
    Video->setVisible(false);

    fxson = new FXSnd(this);

    FXShape1 = BoutonRetour(this, controls::FontSpec{QStringLiteral("Arial"), 12, true});
    rt::placeTw(FXShape1, 8730, 6510, 480, 450);
    FXShape1->setCursor(Qt::PointingHandCursor);

    rt::on(cbpays, &QComboBox::activated, this, &frmEtat::cbpays_Click);
    rt::on(Image2, &FXShape::Click, this, &frmEtat::Image2_Click);
    rt::on(FXShape1, &FXShape::Click, this, &frmEtat::FXShape1_Click);
}

void frmEtat::Form_Load()
{
    if (std::optional<Fond> fond = prendreFond(cheminDuFond(), rt::displayscale::current())) {
        panneauxDansLeFond_ = fond->avecPanneaux;
        setPicture(fond->image);
    } else {
        setPicture(rt::loadPicture(cheminDuFond()));
    }
    for (const char* nom : kPays)
        cbpays->addItem(QString::fromUtf8(nom));
    // A selection made here is a choice like the child's: the list's click
    // event fills Allemagne's sheet.
    cbpays->setCurrentIndex(0);
    cbpays_Click();
    Video->setVisible(true);
}

void frmEtat::Form_Activate()
{
    FXShape1->Refresh();
    for (int k = 1; k <= 17; ++k)
        FXFiche[std::size_t(k)]->Refresh();
}

void frmEtat::cbpays_Click()
{
    Musique = false;
    JouerSon(5);
    AfficheFiche(cbpays->currentText());
    Video->setFileName(dansFiche(cbpays->currentText(), ".avi"));
    fxson->setCommand(FXSnd::CommandStop);
}

void frmEtat::AfficheFiche(const QString& nom)
{
    // Names are compared byte for byte, as the file spells them.
    const QByteArray cle = rt::toWin1252(nom);
    int k = 0;
    rt::FieldReader fichier(Chemin + QStringLiteral("\\Data\\Identité.txt"));
    while (!fichier.atEnd()) {
        if (fichier.nextBytes() != cle)
            continue;
        while (k < 18) {
            ++k;
            FXFiche[std::size_t(k)]->setCaption(fichier.next());  // a record cut short: run-time error
            if (k == 17) {
                fichier.close();
                return;
            }
        }
    }
    fichier.close();
}

void frmEtat::Image2_Click()
{
    if (Musique) {
        fxson->setCommand(FXSnd::CommandStop);
        Musique = false;
        return;
    }
    fxson->setFileName(dansFiche(cbpays->currentText(), ".mid"));
    fxson->setCommand(FXSnd::CommandPlay);
    Musique = true;
}

void frmEtat::FXShape1_Click() { RetourAuSommaire(this); }

void frmEtat::paintEvent(QPaintEvent* event)
{
    rt::Form::paintEvent(event);
    if (panneauxDansLeFond_)
        return;
    QPainter p(this);
    dessinerPanneaux(p, event->rect());
}

void frmEtat::keyEscape() { rt::keys::activate(FXShape1); }

void frmEtat::closeEvent(QCloseEvent* event)
{
    // The title bar's close button goes back to the menu as ">>" does: the
    // menu is hidden, and closing the sheet alone would leave no window.
    event->ignore();
    rt::runHandler([this] { FXShape1_Click(); });
}
