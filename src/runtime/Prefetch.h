// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

// Work begun on threads of their own as the program starts, so that the
// first window finds it done: the system's font
// configuration loaded, the window's pictures decoded, its other files in
// the page cache. Only ever a head start: what was not done ahead is done
// the usual way, and every error is reported where the file is used.
namespace rt::prefetch {
// Loads the font configuration on a thread (nothing where there is none),
// and sees which of these font files it already offers.
void startFontConfiguration(const QStringList& fontFiles);
// Returns once that is done (before the toolkit sets up its first font, so
// that it does not load the configuration a second time), with the files of
// fontFiles the configuration does not offer: all of them where there is no
// font configuration, or when it was started for other files.
QStringList waitFontConfiguration(const QStringList& fontFiles);

// Decodes these pictures (program paths, as loadPicture takes them), each
// on a thread of its own. Does nothing before the application object exists.
void pictures(const QStringList& programPaths);

// Asks the system to read these files (program paths) ahead, and the
// running executable's own image.
void files(const QStringList& programPaths);

// The picture decoded ahead under exactly this program path, given once:
// a second call for the same path gives nothing. Waits while it is still
// being decoded. Nothing when it was never asked for or did not decode.
std::optional<QImage> takePicture(const QString& programPath);
}
