// SPDX-License-Identifier: GPL-2.0-or-later
#include "euro/frmEuro.h"

#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "euro/frmEuro2.h"
#include "runtime/Application.h"
#include "runtime/FieldReader.h"
#include "runtime/Files.h"
#include "runtime/Launcher.h"
#include "runtime/MsgBox.h"
#include "runtime/RuntimeError.h"
#include "shell/Etats.h"
#include "shell/Fenetre.h"
#include "shell/Module1.h"
#include "shell/Retour.h"

#include <QPlainTextEdit>
#include <algorithm>
#include <optional>

using namespace Module1;

namespace {
const QString kFichier = QStringLiteral("\\Data\\Problèmes.txt");

// A picture stored with the window, drawn at the toolbar's picture size; a
// missing one stays blank.
QImage imageDeBouton(const QString& resource)
{
    const QImage picture(resource);
    const QSize size(frmEuro::kImageLargeur, frmEuro::kImageHauteur);
    if (picture.isNull()) {
        QImage blank(size, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    return picture.size() == size ? picture : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Pictures 1 to 15 are the flags in toolbar order (Etats.h), then Retour, the three
// levels, Solution, Euro ?, Calculer en euro and Calculette.
const char* const kAutres[] = {"controls/images/retour", "euro/images/niveau1",   "euro/images/niveau2",
                               "euro/images/niveau3",    "euro/images/solution",  "euro/images/euro",
                               "euro/images/comptine",   "euro/images/calculette"};

struct DefBouton {
    const char* key;
    const char* toolTip;
    int style;
    int image;
};
using B = ToolbarButton;
// After the fifteen states.
const DefBouton kBoutons[] = {
    {"", "", B::tbrSeparator, 0},
    {"Niveau1", "Niveau 1", B::tbrButtonGroup, 17},
    {"Niveau2", "Niveau 2", B::tbrButtonGroup, 18},
    {"Niveau3", "Niveau 3", B::tbrButtonGroup, 19},
    {"Euro", "Euro ?", B::tbrDefault, 21},
    {"Comptine", "Calculer en euro", B::tbrCheck, 22},
    {"Calculette", "Calculette", B::tbrDefault, 23},
    {"Solution", "Solution", B::tbrDefault, 20},
    {"Retour", "Retour", B::tbrDefault, 16},
};

// The level buttons pressed, 1 to 3 (exactly one in use).
template <class F> void pourChaqueNiveauEnfonce(Toolbar* bar, F f)
{
    for (int n = 1; n <= 3; ++n)
        if (bar->Buttons(frmEuro::kNiveau1 - 1 + n)->Value() == 1)
            f(n);
}
}

controls::FontSpec frmEuro::policeEnonce() { return controls::FontSpec{QStringLiteral("Arial"), 13, true}; }

frmEuro::frmEuro()
{
    PreparerEcran(this, Border::FixedSingle, QStringLiteral("L'euro"));

    ImageList1 = new ImageList(this);
    Etats::ajouterDrapeaux(ImageList1, QSize(kImageLargeur, kImageHauteur));
    for (const char* autre : kAutres)
        ImageList1->addImage(imageDeBouton(QStringLiteral(":/%1.png").arg(QLatin1String(autre))));
    ImageList1->setImageSize(QSize(kImageLargeur, kImageHauteur));

    Bouton = new Toolbar(this);
    rt::placeTw(Bouton, 0, 0, 9540, 450);
    Bouton->setImageList(ImageList1);
    Etats::ajouterBoutons(Bouton, 1);
    for (const DefBouton& b : kBoutons)
        Bouton->addButton(QString::fromUtf8(b.key), b.style, b.image, QString::fromUtf8(b.toolTip));
    Bouton->Buttons(kNiveau1)->setValue(1);

    ImageEuro = new FXShape(this);
    rt::placeTw(ImageEuro, 0, 450, 9600, 3360);

    FXEnonce = new FXLabel(this);
    rt::placeTw(FXEnonce, 0, 3855, 7080, 3315);
    FXEnonce->setFont(policeEnonce());
    FXEnonce->setForeColor(rt::rgb(0, 32, 96));

    FXLabel1 = new FXLabel(this);
    rt::placeTw(FXLabel1, 7080, 3855, 2445, 270);
    FXLabel1->setFont(controls::FontSpec{QStringLiteral("Arial"), 10, true});
    FXLabel1->setForeColor(65535);  // yellow, on the window's blue
    FXLabel1->setCaption(QStringLiteral("Bloc-notes"));

    // The problem, then its solution when it is shown; in the corner the short texts leave free.
    new BoutonEcouter(this, 446, 452, FXEnonce);
    Text1 = new QPlainTextEdit(this);

    Text1->setAccessibleName(QStringLiteral("Bloc-notes"));
    rt::placeTw(Text1, 7065, 4095, 2460, 3075);
    Text1->setFont(rt::layoutFont(QStringLiteral("Arial"), 11));
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(255, 224, 192); color: black;"
                                        " border: 1px solid #B08050; }"));

    FXSnd1 = new FXSnd(this);

    rt::on(Bouton, &Toolbar::ButtonClick, this, &frmEuro::Bouton_ButtonClick);
    rt::on(FXSnd1, &FXSnd::Notify, this, &frmEuro::FXSnd1_Notify);
    rt::on(ImageEuro, &FXShape::Notify, this, &frmEuro::ImageEuro_Notify);
}

void frmEuro::Form_Load()
{
    setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Euro\\Fond1.gif")));
    FXEnonce->setBackPicture(rt::loadPicture(Chemin + QStringLiteral("\\Euro\\Fond2.gif")));
    FXSnd1->setFileName(Chemin + QStringLiteral("\\Euro\\Euro.wav"));
    for (int n = 1; n <= 3; ++n)
        Solutions[std::size_t(n)].clear();
    Textes.clear();
}

void frmEuro::Form_Activate()
{
    ImageEuro->Refresh();
    FXEnonce->Refresh();
}

void frmEuro::Bouton_ButtonClick(ToolbarButton* Button)
{
    const QString key = Button->Key();
    if (key == QStringLiteral("Retour")) {
        rt::DoEvents();
        Unload();
        return;
    }
    for (int n = 1; n <= 3; ++n)
        if (key == QStringLiteral("Niveau%1").arg(n))
            FXEnonce->setCaption(Textes(n));

    std::optional<rt::FieldReader> fichier;
    const int index = Button->Index();
    if (index >= 1 && index <= kDernierEtat) {
        ImageEuro->setPictureEffect(FXShape::PictureEffectWipe);
        fichier.emplace(Chemin + kFichier);
        while (!fichier->atEnd()) {
            CleLue = fichier->next();
            if (CleLue == key) {
                Textes(1) = fichier->next();
                Solutions[1] = fichier->next();
                Textes(2) = fichier->next();
                Solutions[2] = fichier->next();
                Textes(3) = fichier->next();
                Solutions[3] = fichier->next();
            }
        }
        ImageEuro->setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Euro\\NonEuro.gif")));
        try {
            ImageEuro->setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Euro\\") + key + QStringLiteral(".gif")));
        } catch (const rt::RuntimeError&) {
            // No coins of its own (a state outside the euro): "NonEuro" stays.
        }
    } else if (index == kEuro) {
        fichier.emplace(Chemin + kFichier);
        while (!fichier->atEnd()) {
            CleLue = fichier->next();
            if (CleLue == QStringLiteral("Euro")) {
                Textes(4) = fichier->next();
                rt::frm<frmEuro2>().Show();
            }
        }
    } else if (index == kComptine) {
        FXSnd1->setCommand(Bouton->Buttons(kComptine)->Value() == 1 ? FXSnd::CommandPlay : FXSnd::CommandStop);
    } else if (index == kCalculette) {
        ouvrirCalculette();
    } else if (index == kSolution) {
        if (FXEnonce->Caption().isEmpty())
            return;
        const int answer = rt::MsgBox(QStringLiteral("Veux-tu vraiment accéder à la solution") + QChar(10) +
                                          QStringLiteral("de ton problème ?"),
                                      rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton1, QStringLiteral("Solution"));
        if (answer != rt::vbYes)
            return;
        pourChaqueNiveauEnfonce(Bouton, [this](int n) { rt::MsgBox(Solutions[std::size_t(n)], rt::vbOKOnly); });
    }
    if (fichier)
        fichier->close();
    pourChaqueNiveauEnfonce(Bouton, [this](int n) { FXEnonce->setCaption(Textes(n)); });
}

void frmEuro::ouvrirCalculette()
{
    // Started by its full path, not waited for; a calculator that is missing
    // or will not start is said kindly, and the screen goes on.
    if (!rt::startProgram(rt::calculatorPath()))
        rt::MsgBox(QStringLiteral("La calculette n'a pas pu s'ouvrir sur cet ordinateur.") + QChar(10) +
                       QStringLiteral("Tu peux faire tes calculs dans le bloc-notes."),
                   rt::vbOKOnly | rt::vbInformation, QStringLiteral("Calculette"));
}

void frmEuro::FXSnd1_Notify() { Bouton->Buttons(kComptine)->setValue(0); }

void frmEuro::ImageEuro_Notify() { ImageEuro->setPictureEffect(FXShape::PictureEffectNone); }

void frmEuro::Form_Unload(int& cancel)
{
    if (DemanderAvantDeQuitter(QStringLiteral("Tu veux quitter \" l'euro \" ?"), cancel))
        MontrerSommaire();
}

// Escape is the toolbar's "Retour", its question included.
void frmEuro::keyEscape() { Bouton->clickKey(QStringLiteral("Retour")); }
