// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QString>

namespace rt {
// Turns a program path ("<Chemin>\Data\Identité.txt") into the file on disk.
// Backslashes become separators; when a component does not exist with that
// exact name, the folder is searched for it without regard to case (and to
// Unicode composition, so "Identité" matches whichever way the disk spells
// the accent). Returns the path of the existing file, or the path with
// separators fixed when nothing matches (opening it then fails as usual).
// A path with a ".." component gives an empty path, which names no file.
// Every file access of the program goes through here.
QString resolvePath(const QString& programPath);

// The application folder from the executable's folder, without a trailing
// separator: in the root folder, the folder is empty ("\Media\..." follows).
QString appFolderFrom(const QString& executableFolder);

// The running executable's folder, as QCoreApplication::applicationDirPath()
// gives it, also before the application object exists.
QString executableFolder(const char* argv0);
}
