// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/frmSommaire.h"

#include "controls/FXShape.h"
#include "controls/FXTimer.h"
#include "runtime/Files.h"
#include "runtime/Keyboard.h"
#include "runtime/Memory.h"
#include "runtime/MsgBox.h"
#include "runtime/Prefetch.h"
#include "runtime/Random.h"
#include "runtime/RuntimeError.h"
#include "shell/Ecrans.h"
#include "shell/Module1.h"
#include "shell/Retour.h"
#include "shell/frmAbout.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QHideEvent>
#include <QShowEvent>
#include <algorithm>
#include <functional>

using namespace Module1;

namespace {
FXShape* petitBouton(QWidget* parent, const char* caption)
{
    auto* b = new FXShape(parent);
    b->setAppearance(FXShape::Appearance::Button);
    // 7.5 points bold: the widest word, "propos" (34 px), fits the 42-pixel button with room.
    b->setFont(controls::FontSpec{QStringLiteral("Arial"), 7.5, true});
    b->setCaption(caption);
    return b;
}
}

frmSommaire::frmSommaire()
{
    setBorder(Border::None);
    setClientSize(640, 480);
    setCaption(QStringLiteral("Orbalis"));
    // In the middle of the screen, where a window manager would not place a
    // borderless window by itself.
    rt::auCentre(this);

    FXShape1 = new FXShape(this);
    rt::placeTw(FXShape1, 1800, 735, 6225, 5850);
    FXShape1->setHotSpotLit(aucun());
    // Every tile is lit soon: at random from the first tick, and glowing
    // under the pointer.
    FXShape1->setLitAhead({FXShape::HotSpotEffectPlain, FXShape::HotSpotEffectGlow});

    FXShape3 = petitBouton(this, "A propos");
    rt::placeTw(FXShape3, 285, 6315, 630, 480);
    FXShape2 = petitBouton(this, "Quitter");
    rt::placeTw(FXShape2, 8595, 6480, 630, 480);

    Timer1 = new FXTimer(this);
    Timer1->setInterval(150);
    Timer1->setEnabled(true);

    rt::on(FXShape1, &FXShape::MouseMove, this, &frmSommaire::FXShape1_MouseMove);
    rt::on(FXShape1, &FXShape::MouseUp, this, &frmSommaire::FXShape1_MouseUp);
    rt::on(FXShape2, &FXShape::Click, this, &frmSommaire::FXShape2_Click);
    rt::on(FXShape3, &FXShape::Click, this, &frmSommaire::FXShape3_Click);
    rt::on(Timer1, &FXTimer::Timer, this, &frmSommaire::Timer1_Timer);
}

namespace {
const QString kFond = QStringLiteral("\\Sommaire\\sommaire.gif");
const QString kAllume = QStringLiteral("\\Sommaire\\sommaire2.gif");
const QString kZones = QStringLiteral("\\Hspot\\Hspot.HSP");
QString son(int n) { return QStringLiteral("\\Media\\son") + QString::number(n) + QStringLiteral(".wav"); }
}

void frmSommaire::Form_Load()
{
    setPicture(rt::loadPicture(Chemin + kFond));
    FXShape1->setPicture(rt::loadPicture(Chemin + kAllume));
    FXShape1->setHotSpotFile(Chemin + kZones);
    for (int n = 1; n <= 6; ++n)
        Sons(n) = LireFichier(Chemin + son(n));
}

void frmSommaire::showEvent(QShowEvent* event)
{
    rt::Form::showEvent(event);
    reprendre();
}

// The pictures let go are read again as the menu paints, not as it shows:
// the screen it comes back from is out of sight by then, its window's buffer
// gone (and often its pictures too).
void frmSommaire::paintEvent(QPaintEvent* event)
{
    if (picturesLetGo_) {
        // Read again as they were first read: the same files, the same pixels.
        const bool lues = rt::runHandler([this] {
            picturesLetGo_ = false;
            setPicture(rt::loadPicture(Chemin + kFond));
            FXShape1->restorePicture(rt::loadPicture(Chemin + kAllume));
        });
        if (!lues)
            return;
    }
    rt::Form::paintEvent(event);
}

void frmSommaire::AnticiperLecture(const QString& chemin)
{
    QStringList fichiers{chemin + kFond, chemin + kAllume, chemin + kZones};
    for (int n = 1; n <= 6; ++n)
        fichiers << chemin + son(n);
    rt::prefetch::files(fichiers);
}

void frmSommaire::AnticiperImages(const QString& chemin) { rt::prefetch::pictures({chemin + kFond, chemin + kAllume}); }

void frmSommaire::Form_Activate()
{
    ++activations_;
    reprendre();  // a screen that came back before the menu was hidden
    FXShape1->setVisible(true);
    FXShape1->Refresh();
    Refresh();
    FXShape2->setVisible(true);
    FXShape2->Refresh();
    FXShape3->Refresh();
}

void frmSommaire::FXShape1_MouseMove(int, int, float, float)
{
    const int h = FXShape1->HotSpotHit();
    if (FXShape1->ButtonDown())
        return;
    if (h != -1 && h != FXShape1->HotSpotLit()) {
        Timer1->setEnabled(false);
        FXShape1->setHotSpotLit(rt::Integer(h));
        FXShape1->setHotSpotEffect(FXShape::HotSpotEffectGlow);
        // Let the lit picture be drawn before the sound starts; further moves
        // may be handled here, and light only a spot that differs.
        rt::DoEvents();
        JouerSon(2);
    }
    if (h == -1 && FXShape1->HotSpotLit() != aucun()) {
        FXShape1->setHotSpotLit(aucun());
        FXShape1->setHotSpotEffect(FXShape::HotSpotEffectPlain);
        Timer1->setEnabled(true);
    }
}

void frmSommaire::FXShape1_MouseUp(int, int, float, float)
{
    if (!FXShape1->ButtonDown())
        return;
    JouerSon(1);
    const int h = FXShape1->HotSpotHit();
    // A screen that lets events run while it opens (the puzzle shuffles) may
    // already have come back to the menu: then the menu stays.
    const int before = activations_;
    if (h < 0 || h >= Ecrans::nombre())
        return;
    // The screen opens over the menu, which keeps its pixels meanwhile: the
    // tiles drawn lit (many megabytes at a large scale) make room for the
    // screen's own pictures, and so do, at a large scale, the menu's own
    // pictures and buffer (what the menu shows stays on the screen meanwhile).
    FXShape1->releaseLitSpots();
    if (devicePixelRatioF() >= 1.5)
        laisserAller();
    // Out of sight as soon as the screen is shown over it, as when the screen
    // returns at once: a screen that keeps working on its opening (the
    // puzzle cuts and shuffles) does so without the menu's window buffer.
    rt::Form::setActivatedHandler([this](rt::Form* form) {
        if (form != this) {
            rt::Form::setActivatedHandler({});
            Hide();
        }
    });
    const bool ouvert = Ecrans::OuvrirEcran(h);
    rt::Form::setActivatedHandler({});
    if (ouvert && activations_ == before)
        Hide();
    else if (isVisible())
        reprendre();  // no screen opened, or it came back at once: the menu shows on
}

// Out of sight while a screen is open: what only serves to paint the menu is
// let go, and made again when it shows. Its window's buffer is as large as
// the window (19 MB at a scale of 4); it is given back at its smallest, and
// the first paint on showing again, which repaints the whole window anyway,
// takes it back at the window's size. The tiles lit are drawn again as they
// light. Its two pictures (7 MB at a scale of 2) are read again from their
// files by its first paint (some 4 ms at a scale of 2).
void frmSommaire::hideEvent(QHideEvent* event)
{
    rt::Form::hideEvent(event);
    // At the design scale the buffer, the tiles and the pictures come to a
    // few megabytes, and letting them go would cost each screen's opening up
    // to a millisecond (measured): they are kept there.
    if (event->spontaneous() || devicePixelRatioF() < 1.5)
        return;
    laisserAller();
}

void frmSommaire::laisserAller()
{
    if (laisse_)
        return;
    laisse_ = true;
    FXShape1->releaseLitSpots();
    if (!picture().isNull()) {
        picturesLetGo_ = true;
        setPicture(QImage());
        FXShape1->releasePicture();
    }
    // Nothing is painted without the pictures: while it is still shown, the
    // screen keeps its last frame.
    setUpdatesEnabled(false);
    if (QBackingStore* store = backingStore())
        store->resize(QSize(1, 1));
    rt::memory::giveBack();
}

void frmSommaire::reprendre()
{
    if (!laisse_)
        return;
    laisse_ = false;
    setUpdatesEnabled(true);  // the first paint reads the pictures again
}

int frmSommaire::aucun() { return Ecrans::nombre(); }

void frmSommaire::Timer1_Timer() { FXShape1->setHotSpotLit(rt::Integer(rt::RndInt(Ecrans::nombre()))); }

void frmSommaire::FXShape3_Click()
{
    rt::frm<frmAbout>().ShowModal();
    JouerSon(4);
}

// Escape asks the quit question, as "Quitter" does.
void frmSommaire::keyEscape() { rt::keys::activate(FXShape2); }

void frmSommaire::FXShape2_Click()
{
    FXShape1->setVisible(false);
    Unload();
}

void frmSommaire::Form_Unload(int& cancel)
{
    if (!DemanderAvantDeQuitter(QStringLiteral("Tu veux quitter \"Orbalis ?\" ?"), cancel)) {
        FXShape1->setVisible(true);
        return;
    }
    rt::endProgram(0);
}
