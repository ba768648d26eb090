// SPDX-License-Identifier: GPL-2.0-or-later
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

// A GIF (or any picture Qt reads) from the data folder, for the scale the
// windows are drawn at (runtime/DisplayScale.h). A missing file, one that
// does not decode, or one larger than a picture may be (in bytes or in the
// pixels its header declares) is a run-time error. A picture decoded ahead
// at start (runtime/Prefetch.h) is taken from there, once.
QImage loadPicture(const QString& path);

// The same, always from the disk, never from what was decoded ahead
// (runtime/Prefetch.h), for the given scale. Safe on any thread.
// At a scale below 1.5 it is the file itself. From 1.5 on, the picture has
// twice as many pixels each way and a device pixel ratio of 2, so that it
// keeps its design size: drawn from its twin "<name>@2x.<ext>" beside it when
// that one is whole and exactly twice the size, else the picture itself
// enlarged smoothly (a missing or damaged twin is not an error; the picture
// itself must be there and whole as at scale 1, but is read only when its
// twin is not good).
QImage loadPictureFromDisk(const QString& path, double scale);
QImage loadPictureFromDisk(const QString& path);  // at scale 1

// The program path of a picture's double-resolution twin: "\A\b.gif" →
// "\A\b@2x.gif".
QString doubleResolutionPath(const QString& path);

// Whether a program path names an existing file.
bool fileExists(const QString& path);
}
