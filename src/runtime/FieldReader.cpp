// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/FieldReader.h"

#include "runtime/DataFile.h"
#include "runtime/Files.h"
#include "runtime/RuntimeError.h"
#include "runtime/Win1252.h"

namespace rt {
FieldReader::FieldReader(const QString& path) : data_(readFileBytes(path, FileKind::Text)), name_(path) { }

FieldReader::FieldReader(QByteArray bytes, QString name) : data_(std::move(bytes)), name_(std::move(name)) { }

QString FieldReader::next() { return fromWin1252(nextBytes()); }

QByteArray FieldReader::nextBytes()
{
    if (atEnd())
        fail(ErrorKind::ReadPastEnd, name_);
    const qsizetype n = data_.size();
    const char* d = data_.constData();
    while (pos_ < n && d[pos_] == ' ')
        ++pos_;

    // No screen shows a text this long: the file is not one of ours, and its
    // field is refused where the limit falls rather than copied whole.
    auto bounded = [&](qsizetype start) {
        if (pos_ - start > kMaxFieldBytes)
            fail(ErrorKind::FieldTooLong, name_, QStringLiteral("%1 caractères au plus").arg(kMaxFieldBytes));
    };
    QByteArray value;
    if (pos_ < n && d[pos_] == '"') {
        const qsizetype start = ++pos_;
        while (pos_ < n && d[pos_] != '"' && pos_ - start <= kMaxFieldBytes)
            ++pos_;
        bounded(start);
        value = data_.mid(start, pos_ - start);
        if (pos_ < n)
            ++pos_;  // closing quote
        while (pos_ < n && d[pos_] != ',' && d[pos_] != '\r' && d[pos_] != '\n')
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && d[pos_] != ',' && d[pos_] != '\r' && d[pos_] != '\n' && pos_ - start <= kMaxFieldBytes)
            ++pos_;
        bounded(start);
        qsizetype end = pos_;
        while (end > start && d[end - 1] == ' ')
            --end;
        value = data_.mid(start, end - start);
    }
    // One separator: a comma, or one line end.
    if (pos_ < n) {
        if (d[pos_] == ',')
            ++pos_;
        else if (d[pos_] == '\r')
            pos_ += (pos_ + 1 < n && d[pos_ + 1] == '\n') ? 2 : 1;
        else if (d[pos_] == '\n')
            ++pos_;
    }
    return value;
}
}
