// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "runtime/RuntimeError.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace rt {
// What a data file holds: each kind is read within bounds of its own.
enum class FileKind {
    Text,      // a text file read field by field
    Records,   // the quiz's fixed-length records
    Picture,   // a GIF
    Wave,      // a WAV sound
    Midi,      // a MIDI tune
    Clip,      // an AVI clip
    HotSpots,  // a hot-spot map
};

// The bounds of one kind, far beyond any file the program ships (a few
// hundred kilobytes at most) and well within what a school machine has.
struct FileLimits {
    qint64 maxBytes;
    // Pictures: the largest side decoded (a GIF names its size in a few bytes,
    // and 8192 × 8192 pixels already take 256 MB once decoded).
    int maxPictureSide = 0;
    // MIDI tunes: the most events (the synthesiser keeps some 70 bytes of
    // each; a tune of ours has a few thousand).
    qint64 maxEvents = 0;
};
const FileLimits& limitsOf(FileKind kind);

// The longest field a text file may hold: the longest text any screen shows
// (the euro text) is some 3,500 characters.
constexpr qsizetype kMaxFieldBytes = 64 * 1024;

// A data file opened for reading, through the one gate every file of the
// program passes before a byte of it is read: the program path must name a
// regular file (symbolic links followed; not a folder, a pipe, a device or a
// socket) no larger than its kind allows. It is opened without blocking, so
// a pipe never holds the program, and checked again on the open descriptor,
// so that nothing swapped in between gets through.
class DataFile {
public:
    // A refusal is the run-time error naming the file: not found, « ce n'est
    // pas un fichier », « fichier trop grand », unreadable.
    static DataFile open(const QString& programPath, FileKind kind);
    // The same without raising: nothing, and the error in *why when given.
    static std::optional<DataFile> tryOpen(const QString& programPath, FileKind kind,
                                           std::optional<RuntimeError>* why = nullptr);

    DataFile(DataFile&& other) noexcept;
    DataFile& operator=(DataFile&& other) noexcept;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
    ~DataFile();

    const QString& programPath() const { return programPath_; }
    qint64 size() const { return size_; }
    int descriptor() const { return fd_; }
    // Gives the descriptor up to the caller, who closes it.
    int release();
    // A name that opens this very file again (a library that wants a path):
    // the descriptor's own entry where the system has one.
    QByteArray reopenPath() const;

    // The whole file: at most the size it had when it was opened (a file that
    // grows meanwhile is not followed). Running out of memory is the run-time
    // error « mémoire insuffisante » naming the file.
    QByteArray readAll();

private:
    DataFile(int fd, qint64 size, QString programPath, QString diskPath);
    int fd_ = -1;
    qint64 size_ = 0;
    QString programPath_;
    QString diskPath_;
};

// The whole file of a program path, through the gate.
QByteArray readDataFile(const QString& programPath, FileKind kind);
// The same without raising: nothing when the file is refused or unreadable.
std::optional<QByteArray> tryReadDataFile(const QString& programPath, FileKind kind,
                                          std::optional<RuntimeError>* why = nullptr);
}
