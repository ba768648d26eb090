#include "runtime/Application.h"

#include "runtime/Form.h"
#include "runtime/Handler.h"
#include "runtime/MsgBox.h"
#include "runtime/Prefetch.h"
#include "runtime/Rounding.h"
#include "runtime/RuntimeError.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "BuildSettings.h"

namespace rt {
void prepareDesktopIdentity()
{
    // The toolkit names the WM_CLASS instance after this variable, else after
    // the executable ("Orbalis"); a setting of the user's own stays.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", ORBALIS_APP_ID);
}

QIcon programIcon()
{
    // The files are read when a window first needs the icon, not here.
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/orbalis.png").arg(size), QSize(size, size));
    return icon;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Orbalis"));
    // The desktop ties the windows to the launcher by this name (and by the
    // WM_CLASS instance, see prepareDesktopIdentity) and shows this icon.
    setDesktopFileName(QStringLiteral(ORBALIS_APP_ID));
    setWindowIcon(programIcon());
    setQuitOnLastWindowClosed(false);  // the program ends only by its quit question
    // Qt's own texts (a text box's context menu, ...) in French too.
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
    installFonts();
}

Application* Application::instance() { return qobject_cast<Application*>(QCoreApplication::instance()); }

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        try {
            if (event->type() == QEvent::MouseButtonPress && receiver->isWidgetType()) {
                // A click on a window makes its form the active one.
                auto* w = static_cast<QWidget*>(receiver);
                if (auto* form = qobject_cast<Form*>(w->window()); form && form != Form::activeForm())
                    runHandler([form] { activate(form); });
            }
            return QApplication::notify(receiver, event);
        } catch (const RuntimeError& error) {
            // Handlers and the controls' own event code stop their errors at
            // their edge (runHandler): one that gets here has gone through Qt's
            // delivery, which does not survive it. End the program all the same.
            qWarning("Orbalis: a run-time error went through Qt's event delivery");
            reportAndEnd(error);
        } catch (const std::exception& error) {
            qWarning("Orbalis: a run-time error went through Qt's event delivery");
            reportAndEnd(RuntimeError(ErrorKind::FileUnreadable, {},
                                      QStringLiteral("erreur interne : ") + QString::fromUtf8(error.what())));
        }
    } catch (const ProgramEnded& end) {
        ended_ = end.status;
    }
    return true;
}

namespace {
int gHandlers = 0;                       // handlers under way, nested by DoEvents
std::vector<QPointer<QObject>> gDoomed;  // deleted when the outermost returns

struct HandlerDepth {
    HandlerDepth() { ++gHandlers; }
    ~HandlerDepth()
    {
        if (--gHandlers > 0)
            return;
        for (const QPointer<QObject>& o : std::exchange(gDoomed, {}))
            if (o)
                o->deleteLater();
    }
};
}

void deleteAfterHandlers(QObject* object)
{
    if (gHandlers == 0)
        object->deleteLater();
    else
        gDoomed.emplace_back(object);
}

bool runHandler(const std::function<void()>& body)
{
    // After the end nothing of the program runs (a test's end handler lets
    // the process go on; clearEnded() starts it again).
    if (auto* app = Application::instance(); app && app->endedStatus())
        return false;
    HandlerDepth depth;
    try {
        try {
            body();
            return true;
        } catch (const RuntimeError& error) {
            reportAndEnd(error);
        } catch (const std::exception& error) {
            reportAndEnd(RuntimeError(ErrorKind::FileUnreadable, {},
                                      QStringLiteral("erreur interne : ") + QString::fromUtf8(error.what())));
        }
    } catch (const ProgramEnded& end) {
        // Only a test's end handler returns here: it reads the status afterwards.
        if (auto* app = Application::instance())
            app->setEnded(end.status);
    }
    return false;
}

QStringList fontFiles()
{
    QStringList files;
    for (const char* f : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
                          "LiberationSans-BoldItalic.ttf"}) {
        const QString path = QStringLiteral("/usr/share/fonts/truetype/liberation2/") + QString::fromLatin1(f);
        if (QFile::exists(path))
            files << path;
    }
    return files;
}

void installFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Only the files the system does not already offer: adding one costs a
    // reading of the whole font.
    const QStringList files = fontFiles();
    for (const QString& path : prefetch::waitFontConfiguration(files))
        QFontDatabase::addApplicationFont(path);
    const QString liberation = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(QStringLiteral("Arial"), liberation);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), liberation);
    QApplication::setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
}

QFont layoutFont(const QString& family, double points, bool bold, bool italic)
{
    QString name = family;
    if (name == QStringLiteral("Arial") || name == QStringLiteral("MS Sans Serif"))
        name = QStringLiteral("Liberation Sans");
    QFont font(name);
    font.setPixelSize(std::max(1, int(roundHalfEven(points * 96.0 / 72.0))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
}
