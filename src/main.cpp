#include "runtime/Application.h"
#include "runtime/DataPath.h"
#include "runtime/DisplayScale.h"
#include "runtime/Prefetch.h"
#include "runtime/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"

int main(int argc, char** argv)
{
    // The font configuration and the menu's files are read while the toolkit
    // connects to the display, which takes longer; the menu's pictures are
    // decoded on threads while the menu is built. It paints sooner.
    rt::prefetch::startFontConfiguration(rt::fontFiles());
    // Every window drawn as large as the screen allows, chosen afresh each run.
    rt::displayscale::applyBeforeToolkit();
    const QString chemin = rt::appFolderFrom(rt::executableFolder(argc > 0 ? argv[0] : nullptr));
    frmSommaire::AnticiperLecture(chemin);
    rt::Application app(argc, argv);
    rt::displayscale::forgetVariables();
    frmSommaire::AnticiperImages(chemin);
    try {
        Module1::Demarrer();
    } catch (const rt::RuntimeError& error) {
        rt::reportAndEnd(error);
    }
    return app.exec();
}
