#include "maps/frmCarte.h"

#include "controls/FXShape.h"
#include "controls/FXSnd.h"
#include "runtime/Keyboard.h"
#include "shell/Module2.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>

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
    setBorder(Border::None);
    setClientSizeTw(9600, 7200);
    setCaption(QStringLiteral("Carte"));

    FXShape1 = new FXShape(this);
    rt::placeTw(FXShape1, 0, 0, 9600, 7200);
    FXShape1->setCursor(Qt::PointingHandCursor);
    // The whole map closes it: the keyboard reaches it as a button.
    rt::keys::setTarget(FXShape1, true);
    FXShape1->setAccessibleName(QStringLiteral("Fermer la carte"));
    FXSnd1 = new FXSnd(this);
    new Cadre(this);

    rt::on(FXShape1, &FXShape::Click, this, &frmCarte::FXShape1_Click);

    // Keeping above the others is more than a flag: a window manager raises a
    // window that is clicked, and without one nothing keeps the order at all.
    qApp->installEventFilter(this);
    connect(this, &rt::Form::unloaded, this, [this] { qApp->removeEventFilter(this); });
}

frmCarte::~frmCarte() { qApp->removeEventFilter(this); }

void frmCarte::Form_Load() { Module2::AuPremierPlan(this); }

void frmCarte::FXShape1_Click() { Unload(); }

void frmCarte::keyEscape() { rt::keys::activate(FXShape1); }

bool frmCarte::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::Show && type != QEvent::Hide &&
         type != QEvent::WindowActivate) ||
        !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() == this || (type != QEvent::MouseButtonPress && !w->isWindow()))
        return false;
    if (w->isModal()) {
        // A message box or the about box: this window must not hide it, for
        // it cannot be clicked away while the box waits for its answer.
        if (type == QEvent::Show && isVisible()) {
            ecarte_ = true;
            hide();
        } else if (type == QEvent::Hide && ecarte_) {
            QTimer::singleShot(0, this, &frmCarte::revenirApresModal);
        }
        return false;
    }
    const bool fenetre = qobject_cast<rt::Form*>(w->window()) != nullptr;
    const bool finDeListe = type == QEvent::Hide && w->windowType() == Qt::Popup;
    if (((type != QEvent::Hide && fenetre) || finDeListe) && !releveAttendu_ && !ecarte_) {
        // After the press or the show has been handled, and again once a
        // window manager has raised and activated the other window (which it
        // does after the show), come back on top.
        releveAttendu_ = true;
        QTimer::singleShot(0, this, &frmCarte::resterAuDessus);
    }
    return false;
}

void frmCarte::resterAuDessus()
{
    releveAttendu_ = false;
    // An open drop-down list stays in front until it closes.
    if (isVisible() && !isUnloaded() && !QApplication::activePopupWidget())
        Module2::releverPremierPlan(this);
}

void frmCarte::revenirApresModal()
{
    if (!ecarte_ || isUnloaded() || QApplication::activeModalWidget())
        return;
    ecarte_ = false;
    // Back where it was, without taking the activation from the window below.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    Module2::releverPremierPlan(this);
}
