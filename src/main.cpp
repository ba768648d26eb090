// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Demarrer.h"
#include "runtime/Application.h"
#include "runtime/Audio.h"
#include "runtime/CommandLine.h"
#include "runtime/DataPath.h"
#include "runtime/DisplayScale.h"
#include "runtime/Handler.h"
#include "runtime/Memory.h"
#include "runtime/Prefetch.h"

int main(int argc, char** argv)
{
    rt::memory::beforeThreads();
    if (const auto status = rt::handleCommandLine(argc, argv))
        return *status;
    rt::beforeToolkit();
    // Every window drawn as large as the screen allows, chosen afresh each run.
    // Both write the environment, which the threads started below read: a
    // variable added while another thread reads them can crash it.
    rt::displayscale::applyBeforeToolkit();
    rt::prepareDesktopIdentity();
    rt::audio::prepareEnvironment();
    // The font configuration and the menu's files are read while the toolkit
    // connects to the display, which takes longer; the menu's pictures are
    // decoded on threads while the menu is built. It paints sooner.
    rt::prefetch::startFontConfiguration(rt::fontFiles());
    const QString chemin = rt::appFolderFrom(rt::executableFolder(argc > 0 ? argv[0] : nullptr));
    app::AnticiperLecture(chemin);
    rt::Application application(argc, argv);
    rt::displayscale::toolkitStarted();
    app::AnticiperImages(chemin);
    // An error in the start (a file refused, memory run out) is the usual
    // run-time error box, as in any handler.
    rt::runHandler([] { app::Demarrer(); });
    return application.exec();
}
