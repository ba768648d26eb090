// SPDX-License-Identifier: GPL-2.0-or-later
#include "maps/frmCarte.h"

#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "runtime/Keyboard.h"
#include "shell/Fenetre.h"
#include "shell/Module2.h"

#include <QPainter>

namespace {
// A thin frame around the map, so that the window stands out from the map of
// Europe beneath it; the clicks go through to the picture.
class Cadre : public QWidget {
public:
    explicit Cadre(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(0x00, 0x33, 0x99), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};
}

frmCarte::frmCarte()
{
    PreparerEcran(this, Border::None, QStringLiteral("Carte"), Place::Libre);

    FXShape1 = new FXShape(this);
    rt::placeTw(FXShape1, 0, 0, 9600, 7200);
    FXShape1->setCursor(Qt::PointingHandCursor);
    // The whole map closes it: the keyboard reaches it as a button.
    rt::keys::setTarget(FXShape1, true);
    FXShape1->setAccessibleName(QStringLiteral("Fermer la carte"));
    FXSnd1 = new FXSnd(this);
    new Cadre(this);

    rt::on(FXShape1, &FXShape::Click, this, &frmCarte::FXShape1_Click);

    garde_ = new Module2::GardeAuDessus(this);
}

bool frmCarte::estEcarte() const { return garde_->estEcarte(); }

void frmCarte::Form_Load() { Module2::AuPremierPlan(this); }

void frmCarte::FXShape1_Click() { Unload(); }

void frmCarte::keyEscape() { rt::keys::activate(FXShape1); }
