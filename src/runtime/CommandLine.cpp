// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/CommandLine.h"

#include <QFile>

#include "runtime/DataPath.h"

#include <cstdio>
#include <cstring>

#include "BuildSettings.h"

namespace rt {
namespace {
// UTF-8, as the terminals of the systems the program runs on.
const char kUsage[] = "Utilisation : orbalis [--help | --version]\n"
                      "\n"
                      "Orbalis est un programme éducatif en français sur l'Union européenne des\n"
                      "quinze États membres, pour les écoliers : un menu en images mène aux cartes,\n"
                      "aux fiches d'identité des pays, à un puzzle, à un quiz, à des problèmes sur\n"
                      "l'euro, à des écrans de lecture et à l'hymne européen.\n"
                      "\n"
                      "Options :\n"
                      "  --help      affiche cette aide et se termine\n"
                      "  --version   affiche la version et se termine\n"
                      "\n"
                      "Sans option, le programme s'ouvre sur son menu. Ses images, ses sons et ses\n"
                      "textes sont lus dans le dossier de données placé à côté du programme :\n";
}

std::optional<int> handleCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            const QString folder = appFolderFrom(executableFolder(argv[0]));
            std::printf("  %s\n\nRien n'est écrit sur le disque.\n", QFile::encodeName(folder).constData());
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Orbalis %s\n", ORBALIS_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return std::nullopt;
}
}
