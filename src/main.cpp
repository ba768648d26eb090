#include "runtime/Application.h"
#include "runtime/CommandLine.h"
#include "runtime/DataPath.h"
#include "runtime/Prefetch.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"

int main(int argc, char** argv)
{
    if (const auto status = rt::handleCommandLine(argc, argv))
        return *status;
    // The font configuration and the menu's files are read while the toolkit
    // connects to the display, which takes longer; the menu's pictures are
    // decoded on threads while the menu is built. It paints sooner.
    rt::prefetch::startFontConfiguration(rt::fontFiles());
    const QString chemin = rt::appFolderFrom(rt::executableFolder(argc > 0 ? argv[0] : nullptr));
    frmSommaire::AnticiperLecture(chemin);
    rt::prepareDesktopIdentity();
    rt::Application app(argc, argv);
    frmSommaire::AnticiperImages(chemin);
    try {
        Module1::Demarrer();
    } catch (const rt::RuntimeError& error) {
        rt::reportAndEnd(error);
    }
    return app.exec();
}
