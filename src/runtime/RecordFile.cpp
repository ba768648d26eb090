// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/RecordFile.h"

#include "runtime/DataFile.h"
#include "runtime/RuntimeError.h"

namespace rt {
void RecordFile::open(const QString& path, int recordLength)
{
    close();
    name_ = path;
    length_ = recordLength;
    DataFile checked = DataFile::open(path, FileKind::Records);
    const int fd = checked.descriptor();
    if (!file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        fail(ErrorKind::FileUnreadable, path);
    checked.release();  // the QFile closes it now
}

qint64 RecordFile::recordCount() const { return length_ > 0 ? file_.size() / length_ : 0; }

QByteArray RecordFile::read(qint64 recordNumber)
{
    if (!file_.isOpen() || recordNumber < 1 || recordNumber > recordCount())
        fail(ErrorKind::ReadPastEnd, name_, QStringLiteral("enregistrement %1").arg(recordNumber));
    file_.seek((recordNumber - 1) * length_);
    QByteArray bytes = file_.read(length_);
    if (bytes.size() != length_)
        fail(ErrorKind::FileUnreadable, name_);
    return bytes;
}

void RecordFile::close()
{
    if (file_.isOpen())
        file_.close();
    length_ = 0;
}
}
