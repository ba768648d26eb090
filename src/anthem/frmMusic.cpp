// SPDX-License-Identifier: GPL-2.0-or-later
#include "anthem/frmMusic.h"

#include "anthem/BoutonBascule.h"
#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "controls/FXTimer.h"
#include "runtime/FieldReader.h"
#include "runtime/Files.h"
#include "runtime/Keyboard.h"
#include "shell/Module1.h"
#include "shell/Retour.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

using namespace Module1;

namespace {
QImage imageDeLaFenetre(const char* nom)
{
    // Stored with the window; without it the toggle is still there, bare.
    return QImage(QString::fromLatin1(nom));
}

// A length in pixels, in twips.
constexpr int enTwips(int pixels) { return pixels * rt::kTwipsPerPixel; }
}

frmMusic::frmMusic()
{
    setBorder(Border::FixedDialog);
    setClientSize(634, 474);
    setCaption(QStringLiteral("Orbalis"));
    rt::auCentre(this);

    FXLBeethoven = new FXLabel(this);
    rt::placeTw(FXLBeethoven, enTwips(12), enTwips(11), enTwips(236), enTwips(453));
    FXLBeethoven->setFont(controls::FontSpec{QStringLiteral("Arial"), 14, true});
    FXLBeethoven->setForeColor(rt::rgb(13, 47, 149));
    FXLBeethoven->setVisible(false);

    FXLabel3 = new FXLabel(this);
    rt::placeTw(FXLabel3, enTwips(264), enTwips(13), enTwips(328), enTwips(37));
    FXLabel3->setFont(controls::FontSpec{QStringLiteral("Arial"), 16, true});
    FXLabel3->setForeColor(rt::rgb(255, 210, 31));
    FXLabel3->setTextStyle(FXLabel::TextStyleShadow);
    // Centred: the toggle lies over the label's left end.
    FXLabel3->setAlignment(Qt::AlignHCenter);
    FXLabel3->setScrollOffset(4);
    FXLabel3->setCaption(QStringLiteral("L'Hymne européen"));
    FXLabel3->setVisible(false);

    Check1 = new BoutonBascule(imageDeLaFenetre(":/anthem/images/check1_off.png"),
                               imageDeLaFenetre(":/anthem/images/check1_on.png"), this);
    rt::placeTw(Check1, enTwips(263), enTwips(14), enTwips(37), enTwips(37));
    Check1->raise();
    Check1->setAccessibleName(QStringLiteral("Jouer l'hymne"));

    FXShape1 =
        BoutonRetour(this, controls::FontSpec{QStringLiteral("MS Sans Serif"), 12, true}, Appui::ApresEvenements);
    rt::placeTw(FXShape1, enTwips(598), enTwips(14), enTwips(32), enTwips(30));
    FXShape1->setVisible(false);

    FXLabel1 = new FXLabel(this);
    rt::placeTw(FXLabel1, enTwips(264), enTwips(54), enTwips(339), enTwips(393));
    FXLabel1->setFont(controls::FontSpec{QStringLiteral("Arial"), 13, true});
    FXLabel1->setForeColor(rt::rgb(13, 47, 149));
    // Where the scroll bar at 0 puts the text: 10 below the top.
    FXLabel1->setScrollOffset(10);
    FXLabel1->setVisible(false);
    // The wheel over the words turns the scroll bar beside them.
    FXLabel1->installEventFilter(this);

    auto* ecouter = new BoutonEcouter(this, 604, 449, FXLabel1);  // the part of the words shown
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setAccessibleName(QStringLiteral("Défilement des paroles"));
    rt::placeTw(VScroll1, enTwips(603), enTwips(54), enTwips(23), enTwips(393));
    VScroll1->setRange(0, 1290);
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(100);
    VScroll1->setValue(0);
    ecouter->suivreAvec(VScroll1);

    Timer1 = new FXTimer(this);
    Timer1->setInterval(100);
    Timer1->setEnabled(false);

    FXSnd1 = new FXSnd(this);

    rt::on(Check1, &BoutonBascule::Click, this, &frmMusic::Check1_Click);
    rt::on(Timer1, &FXTimer::Timer, this, &frmMusic::Timer1_Timer);
    rt::on(FXSnd1, &FXSnd::Notify, this, &frmMusic::FXSnd1_Notify);
    rt::on(VScroll1, &QScrollBar::valueChanged, this, &frmMusic::VScroll1_Change);
    rt::on(FXShape1, &FXShape::Click, this, &frmMusic::FXShape1_Click);
}

void frmMusic::Form_Load()
{
    setPicture(rt::loadPicture(Chemin + QStringLiteral("\\Media\\Fondmusic.gif")));
    FXLabel1->setBackPicture(rt::loadPicture(Chemin + QStringLiteral("\\Media\\Fondmusic1.gif")));
    rt::FieldReader f(Chemin + QStringLiteral("\\Data\\Hymne.txt"));
    for (int i = 1; i <= 5; ++i)
        Textes(i) = f.next();  // a short file: a run-time error
    f.close();
    // The heading, then the three parts, each ending with its own blank line.
    texteComplet_ = Textes(4) + Textes(1) + Textes(2) + Textes(3);
}

void frmMusic::Form_Activate()
{
    Refresh();
    FXLabel1->setCaption(texteComplet_);
    FXLabel1->setVisible(true);
    FXLBeethoven->setCaption(Textes(5));
    FXLBeethoven->setVisible(true);
    FXLabel3->setVisible(true);
    FXShape1->setVisible(true);
}

void frmMusic::Form_Unload(int&)
{
    // Closed by its title bar: back to the menu, or no window would be left.
    // The return button has shown the menu already.
    if (!SommaireVisible())
        MontrerSommaire(Son::Aucun);
}

void frmMusic::Check1_Click()
{
    FXSnd1->setFileName(Chemin + QStringLiteral("\\Media\\Hymne.wav"));
    if (Check1->Value() == 1) {
        positionPrecedente_ = 0;  // the play starts from the beginning
        Timer1->setEnabled(true);
        FXLabel1->setCaption(Textes(1));
        FXSnd1->setCommand(FXSnd::CommandPlay);
        // A part is far shorter than the whole text: scrolled down, it would
        // sit above the label and the child would see no words. Back to the
        // top, and the bar waits.
        VScroll1->setValue(0);
        VScroll1->setEnabled(false);
    } else {
        Timer1->setEnabled(false);
        FXSnd1->setCommand(FXSnd::CommandStop);
        FXLabel1->setCaption(texteComplet_);
        VScroll1->setEnabled(true);
    }
}

rt::Long frmMusic::position() const { return lecturePosition_ ? lecturePosition_() : FXSnd1->Position(); }

void frmMusic::Timer1_Timer()
{
    const rt::Long p = position();
    for (const Fenetre& f : kFenetres) {
        const bool dedans = p > f.debut && p < f.fin;
        // A late tick (a busy machine) may step over a window, the last one is
        // only 100 ms wide: one the music went past since the previous tick
        // counts as met, so the words keep up with the music.
        const bool depassee = positionPrecedente_ <= f.debut && p >= f.fin;
        if (dedans || depassee)
            FXLabel1->setCaption(Textes(f.partie));
    }
    positionPrecedente_ = p;
}

void frmMusic::FXSnd1_Notify()
{
    Timer1->setEnabled(false);
    Check1->setValue(0);
    FXLabel1->setCaption(texteComplet_);
    VScroll1->setEnabled(true);
}

void frmMusic::VScroll1_Change() { FXLabel1->setScrollOffset(rt::Integer(10 - VScroll1->value())); }

bool frmMusic::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FXLabel1 && event->type() == QEvent::Wheel) {
        if (VScroll1->isEnabled())
            QApplication::sendEvent(VScroll1, event);
        return true;
    }
    return rt::Form::eventFilter(watched, event);
}

// No sound, and no stop command: the music stops with the window.
void frmMusic::FXShape1_Click() { RetourAuSommaire(this, Son::Aucun); }

void frmMusic::keyEscape() { rt::keys::activate(FXShape1); }
