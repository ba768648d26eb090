// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Application.h"

#include "runtime/Form.h"
#include "runtime/FullScreen.h"
#include "runtime/Handler.h"
#include "runtime/Keyboard.h"
#include "runtime/MsgBox.h"
#include "runtime/Prefetch.h"
#include "runtime/Rounding.h"
#include "runtime/RuntimeError.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

#include "BuildSettings.h"

namespace rt {
namespace {
// The toolkit ends the program with an abort and an English message when it
// cannot reach the display. While it starts, what it says is held back: the
// end, if it comes, is ours (a French message, status 1); otherwise what it
// said is passed on once it is up.
std::mutex gStartMutex;
QtMessageHandler gPreviousHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>> gStartMessages;

// With no XDG_RUNTIME_DIR the toolkit makes itself a folder in the temporary
// folder, only to look for a file there as it starts. The program needs no
// such folder: while the toolkit starts, the temporary folder is one that
// cannot be made, and is given back afterwards.
bool gTempMoved = false;
std::optional<QByteArray> gTempDir;
// A folder that exists (the toolkit takes a missing one as the root folder)
// and in which no one can make a folder.
constexpr const char* kNoTempDir = "/proc";

void startMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    std::lock_guard lock(gStartMutex);
    if (type != QtFatalMsg) {
        gStartMessages.emplace_back(type, text);
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr,
                 "Orbalis : aucun écran graphique n'est disponible (DISPLAY %s) ; "
                 "le programme se lance dans une session graphique.\n",
                 display.isEmpty() ? "non défini" : ("« " + display + " » injoignable").constData());
    // What the toolkit said on the way (the display it tried); its own last
    // word, about reinstalling, does not apply.
    for (const auto& [t, m] : gStartMessages)
        if (!(gTempMoved && m.startsWith(QStringLiteral("QStandardPaths:"))))
            std::fprintf(stderr, "  %s\n", qUtf8Printable(m));
    Q_UNUSED(text);
    std::fflush(stderr);
    ::_exit(1);
}

// Once no thread of the start reads the environment any more (the font
// configuration's has been waited for).
void giveTempDirBack()
{
    if (!gTempMoved)
        return;
    if (gTempDir)
        ::setenv("TMPDIR", gTempDir->constData(), 1);
    else
        ::unsetenv("TMPDIR");
    gTempMoved = false;
}

int& watchPlatformStart(int& argc)
{
    gPreviousHandler = qInstallMessageHandler(startMessage);
    return argc;
}

void endPlatformStart()
{
    std::vector<std::pair<QtMsgType, QString>> said;
    {
        std::lock_guard lock(gStartMutex);
        qInstallMessageHandler(gPreviousHandler);
        said.swap(gStartMessages);
    }
    for (const auto& [type, text] : said) {
        if (gTempMoved && text.startsWith(QStringLiteral("QStandardPaths:")))
            continue;  // the runtime folder that was not made, as intended
        if (type == QtDebugMsg)
            qDebug("%s", qUtf8Printable(text));
        else if (type == QtInfoMsg)
            qInfo("%s", qUtf8Printable(text));
        else if (type == QtWarningMsg)
            qWarning("%s", qUtf8Printable(text));
        else
            qCritical("%s", qUtf8Printable(text));
    }
}
}

void beforeToolkit()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") || gTempMoved)
        return;
    if (const char* tmp = ::getenv("TMPDIR"))
        gTempDir = QByteArray(tmp);
    ::setenv("TMPDIR", kNoTempDir, 1);
    gTempMoved = true;
}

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

Application::Application(int& argc, char** argv) : QApplication(watchPlatformStart(argc), argv)
{
    endPlatformStart();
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
    giveTempDirBack();
    fullscreen::install(this);  // F11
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
            if (event->type() == QEvent::KeyPress && receiver->isWidgetType() &&
                keys::handleKey(static_cast<QWidget*>(receiver), static_cast<QKeyEvent*>(event)))
                return true;
            return QApplication::notify(receiver, event);
        } catch (const RuntimeError& error) {
            // Handlers and the controls' own event code stop their errors at
            // their edge (runHandler): one that gets here has gone through Qt's
            // delivery, which does not survive it. End the program all the same.
            qWarning("Orbalis: a run-time error went through Qt's event delivery");
            reportAndEnd(error);
        } catch (const std::bad_alloc&) {
            qWarning("Orbalis: a run-time error went through Qt's event delivery");
            reportAndEnd(RuntimeError(ErrorKind::OutOfMemory, {}));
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
        } catch (const std::bad_alloc&) {
            // Where a file's contents were being made, the error names it
            // already; here only the memory is known to have run out.
            reportAndEnd(RuntimeError(ErrorKind::OutOfMemory, {}));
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
