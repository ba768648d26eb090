// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/frmAbout.h"

#include "controls/BoutonEcouter.h"
#include "controls/FXLabel.h"
#include "controls/FXTimer.h"
#include "controls/Label.h"
#include "runtime/Application.h"
#include "runtime/FieldReader.h"
#include "runtime/Launcher.h"
#include "runtime/Rounding.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"

#include "BuildSettings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <cstdlib>

using namespace Module1;

namespace {

QPainterPath etoile(QPointF c, double r)
{
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        const double a = (-90 + i * 36.0) * 3.14159265358979 / 180;
        const double d = (i % 2) ? r * 0.4 : r;
        const QPointF pt(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
        i == 0 ? p.moveTo(pt) : p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// The window's background: deep blue, a darker panel behind the credits and
// two thin gold lines framing the links.
QImage fond(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x0A, 0x3C, 0xA8));
    g.setColorAt(1, QColor(0x00, 0x22, 0x70));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0x18, 0x55, 200));
    p.drawRoundedRect(QRectF(5, 3, 420, 252), 8, 8);
    p.setPen(QPen(QColor(0xFF, 0xCC, 0x00), 1.5));
    p.drawLine(QPointF(10, 277), QPointF(418, 277));
    p.drawLine(QPointF(10, 382), QPointF(418, 382));
    const QColor or_(0xFF, 0xCC, 0x00);
    for (int i = 0; i < 12; ++i) {
        const double a = (-90 + i * 30.0) * 3.14159265358979 / 180;
        p.fillPath(etoile(QPointF(318 + 13 * std::cos(a), 409 + 13 * std::sin(a)), 2.6), or_);
    }
    return img;
}

const char* const kBoutons =
    "QPushButton { color: white; font-weight: bold; border: 1px solid #FFCC00; border-radius: 8px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3F74D8, stop:1 #0B3A9C); padding: 0 6px; }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5A8BEA, stop:1 #1A4DB8); }"
    "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0B3A9C, stop:1 #3F74D8); }"
    "QPushButton:focus { border: 2px solid #FFE066; }";
}

frmAbout::frmAbout()
{
    setBorder(Border::FixedDialog);
    setClientSizeTw(6420, 6405);  // 428 x 427 pixels
    setCaption(QString());
    setPicture(fond(size()));
    setStyleSheet(QString::fromLatin1(kBoutons));

    creerGenerique();
    creerLiens();
    creerPied();

    rt::on(this, &rt::Form::MouseMove, this, &frmAbout::Form_MouseMove);
    rt::on(Label1, &Label::MouseMove, this, &frmAbout::Label1_MouseMove);
    rt::on(Label4, &Label::MouseMove, this, &frmAbout::Label4_MouseMove);
    rt::on(Label1, &Label::Click, this, &frmAbout::Label1_Click);
    rt::on(Label4, &Label::Click, this, &frmAbout::Label4_Click);
    rt::on(FXLabel1, &FXLabel::Notify, this, &frmAbout::FXLabel1_Notify);
    rt::on(FXTimer1, &FXTimer::Timer, this, &frmAbout::FXTimer1_Timer);
    rt::on(VScroll1, &QScrollBar::valueChanged, this, &frmAbout::VScroll1_Change);
    rt::on(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
    rt::on(cmdExit, &QPushButton::clicked, this, &frmAbout::cmdExit_Click);
}

void frmAbout::creerGenerique()
{
    FXLabel1 = new FXLabel(this);
    rt::placeTw(FXLabel1, 135, 105, 6000, 3660);
    FXLabel1->setFont(controls::FontSpec{QStringLiteral("Arial"), 11, false});
    FXLabel1->setForeColor(rt::rgb(255, 255, 255));
    FXLabel1->setCaption(QStringLiteral("Orbalis\nL'Europe des Quinze"));
    // The opening animation loops until the Notify handler changes it.
    FXLabel1->setAnimationStyle(FXLabel::AnimationBounce);
    FXLabel1->setAnimationLoop(true);
    FXLabel1->setAnimationHold(true);
    FXLabel1->setAnimated(true);
    FXLabel1->setVisible(false);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    rt::placeTw(VScroll1, 6150, 90, 225, 3675);
    VScroll1->setRange(0, 1290);
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(10);

    FXTimer1 = new FXTimer(this);
    FXTimer1->setInterval(100);
    FXTimer1->setResolution(50);
    FXTimer1->setPeriodic(true);
    FXTimer1->setEnabled(false);

    Command1 = new QPushButton(QStringLiteral("Défilement manuel"), this);
    rt::placeTw(Command1, 150, 3765, 5985, 300);
    Command1->setFont(rt::layoutFont(QStringLiteral("Arial"), 8.25, true));
}

void frmAbout::creerLiens()
{
    const controls::FontSpec gras{QStringLiteral("Arial"), 8.25, true, false};
    Label2 =
        new Label(QStringLiteral("D'autres logiciel éducatifs sont disponibles sur notre site. Cliquez ici >>"), this);
    rt::placeTw(Label2, 135, 4215, 3300, 570);
    Label2->setForeColor(rt::rgb(0, 255, 255));
    Label5 = new Label(QStringLiteral("Ecrivez nous !  >>"), this);
    rt::placeTw(Label5, 3555, 4410, 1320, 570);
    Label5->setForeColor(rt::rgb(0, 255, 255));

    Label4 = new Label(QString::fromUtf8(ORBALIS_AUTHORS_NAME), this);
    rt::placeTw(Label4, 405, 4590, 2865, 240);
    Label1 = new Label(QString::fromUtf8(ORBALIS_AUTHORS_EMAIL), this);
    rt::placeTw(Label1, 3855, 4590, 2280, 240);
    for (Label* label : {Label2, Label5})
        label->setFont(gras);
    for (Label* link : {Label4, Label1}) {
        link->setFont(controls::FontSpec{QStringLiteral("Arial"), 8.25, true, false, true});
        link->setForeColor(kJaune);
        link->setWordWrap(false);
        link->setMousePointer(Qt::PointingHandCursor);
    }
}

void frmAbout::creerPied()
{
    Label3 = new Label(QStringLiteral("Orbalis peut être copié et distribué librement, dans les écoles comme "
                                      "dans les familles, à condition de rester complet et gratuit."),
                       this);
    rt::placeTw(Label3, 150, 4980, 6225, 615);
    Label3->setForeColor(rt::rgb(128, 128, 255));
    Label3->setFont(controls::FontSpec{QStringLiteral("Arial"), 8.25, false, false});

    new BoutonEcouter(this, 324, 398, FXLabel1);  // the credits
    FXLabel2 = new FXLabel(this);
    rt::placeTw(FXLabel2, 255, 5970, 4215, 330);
    FXLabel2->setFont(controls::FontSpec{QStringLiteral("Arial"), 9, true});
    FXLabel2->setForeColor(rt::rgb(255, 204, 0));
    FXLabel2->setCaption(QStringLiteral("Orbalis — l'Europe des Quinze, pour l'école"));

    cmdExit = new QPushButton(QStringLiteral("&OK"), this);
    rt::placeTw(cmdExit, 5265, 5940, 1065, 405);
    cmdExit->setFont(rt::layoutFont(QStringLiteral("Arial"), 9, true));
    cmdExit->setDefault(true);
}

QString frmAbout::adresseCourriel() { return QStringLiteral("mailto:") + QString::fromUtf8(ORBALIS_AUTHORS_EMAIL); }

QString frmAbout::adresseSite() { return QString::fromUtf8(ORBALIS_AUTHORS_WEB); }

void frmAbout::Form_Load()
{
    // Over the middle of the menu.
    if (rt::isLoaded<frmSommaire>()) {
        const QRect menu = rt::frm<frmSommaire>().geometry();
        move(menu.center() - QPoint(width() / 2, height() / 2));
    }
    Pas = 1;
    Etape = 0;
    rt::FieldReader fichier(Chemin + QStringLiteral("\\Data\\Apropos.txt"));
    Textes(1) = fichier.next();
    fichier.close();
}

void frmAbout::Form_Activate()
{
    Refresh();
    FXLabel1->setVisible(true);
    FXLabel2->Refresh();
}

void frmAbout::Form_MouseMove(int, int, float, float)
{
    if (!Survol) {
        Label1->setForeColor(kOrangeClair);
        Label4->setForeColor(kOrangeClair);
        Survol = true;
    }
}

void frmAbout::Label1_MouseMove(int, int, float, float)
{
    if (Survol) {
        Label1->setForeColor(kJauneClair);
        Survol = false;
    }
}

void frmAbout::Label4_MouseMove(int, int, float, float)
{
    if (Survol) {
        Label4->setForeColor(kJauneClair);
        Survol = false;
    }
}

void frmAbout::Label1_Click()
{
    rt::openLink(adresseCourriel());
    Label1->setForeColor(kVertClair);
}

void frmAbout::Label4_Click()
{
    rt::openLink(adresseSite());
    Label4->setForeColor(kVertClair);
}

void frmAbout::FXLabel1_Notify()
{
    if (Etape == 0) {
        FXLabel1->setAnimationCount(1);
        Etape = 1;
        FXLabel1->Refresh();
    } else if (Etape == 1) {
        FXLabel1->setAnimated(false);
        FXLabel1->setAnimationLoop(false);
        FXLabel1->setAnimationStyle(FXLabel::AnimationRise);
        Etape = 2;
        FXLabel1->setAnimated(true);
        FXLabel1->setCaption(Textes(1));
    } else {
        FXLabel1->setAnimationHold(false);
        FXTimer1->setEnabled(true);
    }
}

void frmAbout::FXTimer1_Timer()
{
    const int o = FXLabel1->ScrollOffset();
    if (std::abs(o - Pas) < 850)
        FXLabel1->setScrollOffset(rt::Integer(o - Pas));
    else
        FXLabel1->setScrollOffset(0);
    VScroll1->setValue(-FXLabel1->ScrollOffset());
    FXLabel1->Refresh();
}

void frmAbout::VScroll1_Change() { FXLabel1->setScrollOffset(rt::Integer(-VScroll1->value())); }

void frmAbout::Command1_Click()
{
    // The caption names the mode a click switches to.
    defilementManuel = !defilementManuel;
    if (defilementManuel) {
        Command1->setText(QStringLiteral("Défilement automatique"));
        FXTimer1->setEnabled(false);
        FXLabel1->setScrollOffset(0);
        VScroll1->setValue(0);
    } else {
        Command1->setText(QStringLiteral("Défilement Manuel"));
        FXTimer1->setEnabled(true);
        FXLabel1->setScrollOffset(0);
    }
}

void frmAbout::cmdExit_Click()
{
    Unload();
    rt::frm<frmSommaire>().Show();
}

void frmAbout::keyEscape() { cmdExit->click(); }
