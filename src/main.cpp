#include "app/Demarrer.h"
#include "runtime/Application.h"
#include "runtime/CommandLine.h"
#include "runtime/DataPath.h"
#include "runtime/Prefetch.h"
#include "runtime/RuntimeError.h"

int main(int argc, char** argv)
{
    if (const auto status = rt::handleCommandLine(argc, argv))
        return *status;
    // The font configuration and the menu's files are read while the toolkit
    // connects to the display, which takes longer; the menu's pictures are
    // decoded on threads while the menu is built. It paints sooner.
    rt::prefetch::startFontConfiguration(rt::fontFiles());
    const QString chemin = rt::appFolderFrom(rt::executableFolder(argc > 0 ? argv[0] : nullptr));
    app::AnticiperLecture(chemin);
    rt::prepareDesktopIdentity();
    rt::Application application(argc, argv);
    app::AnticiperImages(chemin);
    try {
        app::Demarrer();
    } catch (const rt::RuntimeError& error) {
        rt::reportAndEnd(error);
    }
    return application.exec();
}
