// SPDX-License-Identifier: GPL-2.0-or-later
#include "readers/frmTable.h"

#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/ImageList.h"
#include "controls/Toolbar.h"
#include "readers/Lecteurs.h"
#include "runtime/FieldReader.h"
#include "runtime/Files.h"
#include "runtime/Prefetch.h"
#include "runtime/RuntimeError.h"
#include "runtime/Win1252.h"
#include "shell/Fenetre.h"
#include "shell/Module1.h"
#include "shell/Retour.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

using namespace Module1;

namespace {
const QString kFichier = QStringLiteral("\\Data\\Table.txt");
const QString kPremiereImage = QStringLiteral("\\Table\\Allemagne.gif");
const QString kFondDuTexte = QStringLiteral("\\Table\\Table1.gif");

QString texteAffiche() { return Textes(1) + QChar(10) + QChar(13) + Textes(2); }

// The state's name: white on the blue ribbon the pictures keep for it; dark
// blue on the cream ground when the state has no picture.
const rt::Long kNomSurRuban = rt::rgb(255, 255, 255);
const rt::Long kNomSansImage = rt::rgb(20, 40, 110);
}

frmTable::frmTable()
{
    // The two pictures of the opening decode on threads of their own while
    // the controls are made (at a large scale they are the longest part of
    // the opening); Form_Load takes them.
    rt::prefetch::pictures({Chemin + kPremiereImage, Chemin + kFondDuTexte});
    PreparerEcran(this, Border::None, QStringLiteral("Orbalis"));

    // A plain cream ground around the picture and the text.
    QImage fond(640, 480, QImage::Format_RGB32);
    fond.fill(QColor(250, 244, 230));
    setPicture(fond);

    ImageList1 = new ImageList(this);
    Lecteurs::remplirDrapeaux(ImageList1);
    Bouton = new Toolbar(this);
    Bouton->setImageList(ImageList1);
    Lecteurs::ajouterBoutons(Bouton);
    Bouton->Buttons(1)->setValue(1);
    rt::placeTw(Bouton, 0, 0, 9600, 750);

    FXLabel1 = new FXLabel(this);
    FXLabel1->setFont(controls::FontSpec{QStringLiteral("Arial"), 12, true});
    FXLabel1->setCaption(QStringLiteral("A table !"));
    rt::placeTw(FXLabel1, 5985, 885, 3135, 5895);
    FXLabel1->setVisible(false);

    VScroll1 = new QScrollBar(Qt::Vertical, this);

    VScroll1->setAccessibleName(QStringLiteral("Défilement du texte"));
    VScroll1->setRange(0, 1290);
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(100);
    VScroll1->setValue(0);
    rt::placeTw(VScroll1, 9135, 915, 345, 5865);

    (new BoutonEcouter(this, 402, 456, FXLabel1))->suivreAvec(VScroll1);  // under the text
    ImageTable = new FXShape(this);
    ImageTable->setCaption(QStringLiteral("Allemagne"));
    ImageTable->setCaptionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    ImageTable->setFont(controls::FontSpec{QStringLiteral("Arial"), 14, true});
    ImageTable->setForeColor(kNomSurRuban);
    // The first picture dissolves in; its Notify sets the fade of the later ones.
    ImageTable->setPictureEffect(FXShape::PictureEffectDissolve);
    rt::placeTw(ImageTable, 60, 900, 5940, 5940);
    ImageTable->setVisible(false);

    // The wheel over the text turns the scroll bar beside it.
    FXLabel1->installEventFilter(this);

    rt::on(Bouton, &Toolbar::ButtonClick, this, &frmTable::Bouton_ButtonClick);
    rt::on(VScroll1, &QScrollBar::valueChanged, this, &frmTable::VScroll1_Change);
    rt::on(ImageTable, &FXShape::Notify, this, &frmTable::ImageTable_Notify);

    // The system's window made now rather than when shown (with its icon, a
    // good part of the showing), while the pictures are still decoding.
    winId();
}

void frmTable::Form_Load()
{
    QImage premiere;
    try {
        premiere = rt::loadPicture(Chemin + kPremiereImage);
    } catch (const rt::RuntimeError&) {
        rt::prefetch::takePicture(Chemin + kFondDuTexte);  // not left decoded for nothing
        throw;
    }
    ImageTable->setPicture(premiere);
    FXLabel1->setBackPicture(rt::loadPicture(Chemin + kFondDuTexte));
    // The first record is shown whatever its key.
    rt::FieldReader f(Chemin + kFichier);
    f.next();
    Textes(1) = f.next();
    Textes(2) = f.next();
    f.close();
    FXLabel1->setCaption(texteAffiche());
}

void frmTable::Form_Activate()
{
    Refresh();
    FXLabel1->setVisible(true);
    ImageTable->setVisible(true);
}

void frmTable::Bouton_ButtonClick(ToolbarButton* Button)
{
    const QString key = Button->Key();
    if (key == QStringLiteral("Retour")) {
        RetourAuSommaire(this, Son::Quatre, Attente::Oui);
        return;
    }
    if (Button->Index() >= 1 && Button->Index() <= 15) {
        JouerSon(1);
        // Every field is compared, to the end of the file: the last match wins.
        const QByteArray cle = rt::toWin1252(key);
        rt::FieldReader f(Chemin + kFichier);
        while (!f.atEnd()) {
            if (f.nextBytes() == cle) {
                Textes(1) = f.next();
                Textes(2) = f.next();
            }
        }
        FXLabel1->setCaption(texteAffiche());
        rt::DoEvents();
        // A state without a picture of its own shows none; the rest goes on.
        // One change of picture, from the one shown to the new one or to
        // none: each change makes the area's frames afresh (two pictures of
        // the area, 5 MB at a scale of 2), and the first was replaced at once.
        QImage image;
        try {
            image = rt::loadPicture(Chemin + QStringLiteral("\\Table\\") + key + QStringLiteral(".gif"));
        } catch (const rt::RuntimeError&) {
        }
        ImageTable->setPicture(image);
        ImageTable->setCaption(key);
        ImageTable->setForeColor(ImageTable->Picture().isNull() ? kNomSansImage : kNomSurRuban);
        f.close();
    }
    VScroll1->setValue(0);
}

void frmTable::VScroll1_Change() { FXLabel1->setScrollOffset(rt::Integer(10 - VScroll1->value())); }

void frmTable::ImageTable_Notify() { ImageTable->setPictureEffect(FXShape::PictureEffectFadeThroughWhite); }

// Escape is the toolbar's "Retour".
void frmTable::keyEscape() { Bouton->clickKey(QStringLiteral("Retour")); }

bool frmTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FXLabel1 && event->type() == QEvent::Wheel) {
        QApplication::sendEvent(VScroll1, event);
        return true;
    }
    return rt::Form::eventFilter(watched, event);
}
