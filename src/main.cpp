#include "runtime/Application.h"
#include "runtime/DataPath.h"
#include "runtime/Handler.h"
#include "runtime/Prefetch.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"

int main(int argc, char** argv)
{
    rt::beforeToolkit();
    // The font configuration and the menu's files are read while the toolkit
    // connects to the display, which takes longer; the menu's pictures are
    // decoded on threads while the menu is built. It paints sooner.
    rt::prefetch::startFontConfiguration(rt::fontFiles());
    const QString chemin = rt::appFolderFrom(rt::executableFolder(argc > 0 ? argv[0] : nullptr));
    frmSommaire::AnticiperLecture(chemin);
    rt::Application app(argc, argv);
    frmSommaire::AnticiperImages(chemin);
    // An error in the start (a file refused, memory run out) is the usual
    // run-time error box, as in any handler.
    rt::runHandler([] { Module1::Demarrer(); });
    return app.exec();
}
