#include "shell/Module1.h"

#include "runtime/Audio.h"
#include "runtime/DataPath.h"
#include "runtime/Files.h"
#include "runtime/Form.h"
#include "runtime/RuntimeError.h"
#include "shell/Ecrans.h"
#include "shell/frmSommaire.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

namespace Module1 {
QString Chemin;
Slots<QByteArray, 6> Sons;
Slots<QString, 15> Textes;

template <class T, int N> T& Slots<T, N>::operator()(int i)
{
    if (i < 1 || i > N)
        rt::fail(rt::ErrorKind::OutOfRange, {}, QString::number(i));
    return items_[std::size_t(i)];
}
template class Slots<QByteArray, 6>;
template class Slots<QString, 15>;

namespace {
std::function<void(int)>& sonObserver()
{
    static std::function<void(int)> observer;
    return observer;
}
}

void setSonObserver(std::function<void(int)> observer) { sonObserver() = std::move(observer); }

void JouerSon(int n)
{
    rt::audio::playInterfaceImage(Sons(n));
    if (sonObserver())
        sonObserver()(n);
}

// The program reads only its interface sounds whole: they are held to a WAV's bounds.
QByteArray LireFichier(const QString& path) { return rt::readFileBytes(path, rt::FileKind::Wave); }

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
}

void InstallerFermetureSysteme()
{
    rt::Form::setClosedBySystemHandler([](rt::Form* closed) {
        if (!Ecrans::estActivite(closed) || !rt::isLoaded<frmSommaire>() || rt::frm<frmSommaire>().isVisible())
            return;
        JouerSon(4);
        rt::frm<frmSommaire>().Show();
    });
}

void Demarrer()
{
    Chemin = rt::appFolderFrom(QCoreApplication::applicationDirPath());
    InstallerFermetureSysteme();
    frmSommaire& menu = rt::frm<frmSommaire>();
    qApp->installEventFilter(new AudioAfterFirstPaint(&menu));
    menu.Show();
}
}
