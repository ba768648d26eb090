// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

namespace rt {
// The run-time errors that stop the program. Screens catch none of them,
// except the two that skip a failing picture load (catch RuntimeError there).
enum class ErrorKind {
    FileNotFound,    // a data file that does not exist
    FileUnreadable,  // exists but cannot be read (rights, a bad picture)
    NotAFile,        // a folder, a pipe, a device or a socket where a file should be
    FileTooLarge,    // a file, or what it declares, beyond the bounds of its kind
    FieldTooLong,    // a field of a text file longer than any text a screen shows
    OutOfMemory,     // no memory left for a file's contents
    ReadPastEnd,     // a field or record read after the end of a file
    BadFileFormat,   // a file whose contents break its format (a hot-spot map, a picture)
    Overflow,        // a value outside the 16-bit integer range
    OutOfRange,      // an index outside its array (a programming error)
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorKind kind, QString file, QString detail = {});
    ErrorKind kind() const { return kind_; }
    const QString& file() const { return file_; }
    const QString& detail() const { return detail_; }
    // The French text the child's teacher sees, e.g.
    // « Erreur d'exécution : fichier introuvable » then the file on its own line.
    QString message() const;

private:
    ErrorKind kind_;
    QString file_;
    QString detail_;
};

[[noreturn]] void fail(ErrorKind kind, const QString& file, const QString& detail = {});

// Shows the error's message box, then ends the program with status 1.
[[noreturn]] void reportAndEnd(const RuntimeError& error);

// Ends the program at once: no unload handler runs, sounds and timers stop.
[[noreturn]] void endProgram(int status);

// Tests replace what ending the program does. The handler must not return
// normally (throw ProgramEnded, for example); the default stops the process.
struct ProgramEnded {
    int status;
};
using EndHandler = std::function<void(int status)>;
void setEndHandler(EndHandler handler);  // empty restores the default

// Work that must run before the program ends at once (stop the audio, ...).
void onProgramEnd(std::function<void()> hook);
}
