#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

#include "runtime/DataFile.h"

namespace rt {
// Exactly the file's bytes (an empty file gives an empty array). The path is
// a program path; a missing or unreadable file, or one its kind does not
// allow (runtime/DataFile.h), is a run-time error.
QByteArray readFileBytes(const QString& path, FileKind kind);

// A GIF (or any picture Qt reads) from the data folder. A missing file, one
// that does not decode, or one larger than a picture may be (in bytes or in
// the pixels its header declares) is a run-time error. A picture decoded ahead at
// start (runtime/Prefetch.h) is taken from there, once.
QImage loadPicture(const QString& path);

// The same, always from the disk, never from what was decoded ahead
// (runtime/Prefetch.h). Safe on any thread.
QImage loadPictureFromDisk(const QString& path);

// Whether a program path names an existing file.
bool fileExists(const QString& path);
}
