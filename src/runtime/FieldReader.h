// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

namespace rt {
// Reads a text data file field by field (Windows-1252):
// - spaces before a field are skipped;
// - a field that begins with a double quote runs to the next double quote; it
//   may hold commas and line breaks and its quotes are not part of the value;
//   what follows the closing quote up to the separator is dropped;
// - any other field runs to the next comma or line end, trailing spaces dropped;
// - one comma or one line end (CRLF, LF or CR) separates two fields.
// Reading a field when atEnd() is true is a run-time error, and so is a field
// longer than kMaxFieldBytes (runtime/DataFile.h): no screen shows such a text.
class FieldReader {
public:
    // Opens the file (a program path, see resolvePath) as a text file; a
    // missing, unreadable or refused file is a run-time error.
    explicit FieldReader(const QString& path);
    // Reads from bytes already in memory; name is used in error messages.
    FieldReader(QByteArray bytes, QString name);

    bool atEnd() const { return pos_ >= data_.size(); }
    QString next();
    // Same, as the raw bytes (keys compared byte for byte).
    QByteArray nextBytes();
    void close()
    {
        data_.clear();
        pos_ = 0;
        closed_ = true;
    }
    const QString& fileName() const { return name_; }

private:
    QByteArray data_;
    qsizetype pos_ = 0;
    QString name_;
    bool closed_ = false;
};
}
