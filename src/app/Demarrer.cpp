// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Demarrer.h"

#include "app/Registre.h"
#include "maps/frmEtat.h"
#include "readers/Lecteurs.h"
#include "runtime/Audio.h"
#include "runtime/DataPath.h"
#include "runtime/Form.h"
#include "shell/Ecrans.h"
#include "shell/Module1.h"
#include "shell/Retour.h"
#include "shell/frmSommaire.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

namespace app {
namespace {
// A hand on the mouse or the keyboard opens the output again, if a quiet
// spell closed it, and keeps it open: the sound that the child's next move
// brings finds the device ready (a sound server may take a while to start a
// new stream).
class AudioOnInput : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            rt::audio::open();
            break;
        default:
            break;
        }
        return false;
    }
};

// Opens the audio once the menu has painted its first frame: the menu shows
// sooner, and the sound libraries are loaded long before a child's first
// hover. Left alone, the output closes again after its quiet spell.
class AudioAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Any part of the menu painted: the picture or the window under it.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == parent()) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    rt::audio::open();
                    qApp->installEventFilter(new AudioOnInput(qApp));
                },
                Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

// Each time the menu has painted, the screens' slow pictures are decoded
// while it waits for a click (at the start, not before: its own pictures
// come first); they go when it hides.
class ImagesDuSommaire : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Show) {
            painted_ = false;
        } else if (watched == parent() && event->type() == QEvent::Hide) {
            Lecteurs::oublierImagesAnticipees();
            frmEtat::OublierFond();
        } else if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
                   static_cast<QWidget*>(watched)->window() == parent()) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    Lecteurs::anticiperImages();
                    frmEtat::AnticiperFond();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool painted_ = true;  // until it is shown
};
}

void AnticiperLecture(const QString& chemin) { frmSommaire::AnticiperLecture(chemin); }

void AnticiperImages(const QString& chemin) { frmSommaire::AnticiperImages(chemin); }

void AnticiperPourLesEcrans(frmSommaire& menu) { qApp->installEventFilter(new ImagesDuSommaire(&menu)); }

void InstallerFermetureSysteme()
{
    rt::Form::setClosedBySystemHandler([](rt::Form* closed) {
        if (!Ecrans::estActivite(closed) || !rt::isLoaded<frmSommaire>() || rt::frm<frmSommaire>().isVisible())
            return;
        MontrerSommaire();
    });
}

void Demarrer()
{
    Module1::Chemin = rt::appFolderFrom(QCoreApplication::applicationDirPath());
    Ecrans::inscrire(ecrans());
    InstallerFermetureSysteme();
    frmSommaire& menu = rt::frm<frmSommaire>();
    qApp->installEventFilter(new AudioAfterFirstPaint(&menu));
    AnticiperPourLesEcrans(menu);
    menu.Show();
}
}
