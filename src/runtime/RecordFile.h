// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

namespace rt {
// A file read as fixed-length records numbered from 1; record n starts at
// byte (n - 1) * length. Reading a record past the end is a run-time error.
class RecordFile {
public:
    RecordFile() = default;
    RecordFile(const QString& path, int recordLength) { open(path, recordLength); }
    void open(const QString& path, int recordLength);
    bool isOpen() const { return file_.isOpen(); }
    int recordLength() const { return length_; }
    qint64 recordCount() const;
    QByteArray read(qint64 recordNumber);
    void close();

private:
    QFile file_;
    QString name_;
    int length_ = 0;
};
}
