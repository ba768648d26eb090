// SPDX-License-Identifier: GPL-2.0-or-later
#include "readers/frmParlement.h"

#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "readers/Lecteurs.h"
#include "runtime/FieldReader.h"
#include "runtime/Keyboard.h"
#include "shell/Fenetre.h"
#include "shell/Module1.h"
#include "shell/Retour.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

using namespace Module1;

namespace {
// Tops of the topic buttons, in twips; they lie over the topics drawn on the picture.
constexpr int kHauts[7] = {1485, 2280, 3090, 3885, 4695, 5490, 6300};

// The round icon drawn left of each topic button belongs to that topic: the
// pointer and the button over it act as over the button itself. Nothing is
// drawn; the picture shows through.
class IconeSujet : public QWidget {
public:
    IconeSujet(QWidget* parent, QWidget* sujet) : QWidget(parent), sujet_(sujet)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        setCursor(Qt::PointingHandCursor);
        setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { transmettre(e); }
    void mouseMoveEvent(QMouseEvent* e) override { transmettre(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { transmettre(e); }

private:
    // Given to the button at its own left middle point.
    void transmettre(QMouseEvent* e)
    {
        if (!sujet_)
            return;
        const QPointF at(1, sujet_->height() / 2.0);
        QMouseEvent copie(e->type(), at, sujet_->mapToGlobal(at), e->button(), e->buttons(), e->modifiers());
        QApplication::sendEvent(sujet_, &copie);
    }
    QPointer<QWidget> sujet_;
};
}

frmParlement::frmParlement()
{
    PreparerEcran(this, Border::None, QStringLiteral("Orbalis"));
    setPicture(Lecteurs::image(QStringLiteral(":/readers/images/parlement.png")));

    FXLTexte = new FXLabel(this);
    FXLTexte->setFont(controls::FontSpec{QStringLiteral("Arial"), 11.25, true});
    FXLTexte->setBackPicture(Lecteurs::image(QStringLiteral(":/readers/images/tuile_parlement.png")));
    rt::placeTw(FXLTexte, 1785, 1740, 4680, 4725);
    FXLTexte->setVisible(false);

    FXShape1 = new FXShape(this);
    FXShape1->setFont(controls::FontSpec{QStringLiteral("MS Sans Serif"), 12, true});
    FXShape1->setForeColor(rt::rgb(255, 255, 255));
    FXShape1->setCaption(QStringLiteral("Le  Parlement européen"));
    rt::placeTw(FXShape1, 210, 240, 7095, 750);
    FXShape1->setVisible(false);

    for (int i = 1; i <= 7; ++i) {
        auto* b = new FXShape(this);
        b->setIndex(i);
        rt::placeTw(b, 435, kHauts[i - 1], 900, 300);
        b->setCursor(Qt::PointingHandCursor);
        b->setVisible(false);
        rt::keys::setTarget(b, true);
        FXShape2_[std::size_t(i - 1)] = b;
        rt::on(b, &FXShape::MouseMove, this,
               [this, i](int Button, int Shift, float X, float Y) { FXShape2_MouseMove(i, Button, Shift, X, Y); });
        rt::on(b, &FXShape::Click, this, [this, i] { FXShape2_Click(i); });
        rt::on(b, &FXShape::MouseDown, this,
               [this, i](int Button, int Shift, float X, float Y) { FXShape2_MouseDown(i, Button, Shift, X, Y); });
        rt::on(b, &FXShape::MouseUp, this,
               [this, i](int Button, int Shift, float X, float Y) { FXShape2_MouseUp(i, Button, Shift, X, Y); });
        // Its icon, from the window's left edge to the button, a little taller.
        rt::placeTw(new IconeSujet(this, b), 15, kHauts[i - 1] - 90, 420, 480);
    }

    new BoutonEcouter(this, 440, 116, FXLTexte);  // at the text's top right
    FXShape3 = Lecteurs::boutonRetour(this, 8790, 6480);
    rt::on(FXShape3, &FXShape::Click, this, &frmParlement::FXShape3_Click);
    rt::on(this, &rt::Form::MouseMove, this, &frmParlement::Form_MouseMove);
}

void frmParlement::Form_Load()
{
    Textes.clear();
    // Seven pairs, read without looking for the end: a short file is a run-time error.
    rt::FieldReader f(Chemin + QStringLiteral("\\Data\\Parlement.txt"));
    for (int i = 1; i <= 7; ++i) {
        Noms(i) = f.next();
        Textes(i) = f.next();
        FXShape2(i)->setAccessibleName(Noms(i));
    }
    f.close();
    Survol = true;
}

void frmParlement::Form_Activate()
{
    for (int i = 1; i <= 7; ++i)
        FXShape2(i)->setVisible(true);
    for (int i = 1; i <= 7; ++i)
        FXShape2(i)->Refresh();
    FXShape1->setVisible(true);
    FXLTexte->setVisible(true);
    FXLTexte->Refresh();
    FXShape3->setVisible(true);
    FXShape3->Refresh();
}

void frmParlement::Form_MouseMove(int, int, float, float)
{
    if (Survol) {
        FXLTexte->setTextEffect(FXLabel::TextEffectNone);
        FXLTexte->setCaption(QString());
        Survol = false;
    }
}

void frmParlement::FXShape2_MouseMove(int Index, int, int, float, float)
{
    // Announced once each time the pointer comes onto a topic from the background.
    if (!Survol) {
        FXShape1->setCaption(Noms(Index));
        JouerSon(2);
        Survol = true;
    }
}

void frmParlement::FXShape2_Click(int Index)
{
    JouerSon(6);
    FXLTexte->setTextEffect(FXLabel::TextEffectWipe);
    FXLTexte->setCaption(Textes(Index));
}

void frmParlement::FXShape2_MouseDown(int Index, int, int, float, float)
{
    FXShape2(Index)->setButtonLook(FXShape::ButtonLookRaised);
}

void frmParlement::FXShape2_MouseUp(int Index, int, int, float, float)
{
    FXShape2(Index)->setButtonLook(FXShape::ButtonLookUsed);
}

void frmParlement::FXShape3_Click() { RetourAuSommaire(this); }

void frmParlement::keyEscape() { rt::keys::activate(FXShape3); }
