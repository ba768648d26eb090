// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/DataFile.h"

#include "runtime/DataPath.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace rt {
namespace {
constexpr qint64 kMB = qint64(1) << 20;

// Every kind in one place; the reasons are in DataFile.h.
const FileLimits kText{4 * kMB};
const FileLimits kRecords{4 * kMB};
const FileLimits kPicture{16 * kMB, 8192};
const FileLimits kWave{64 * kMB};
const FileLimits kMidi{4 * kMB, 0, 1'000'000};
const FileLimits kClip{256 * kMB};
const FileLimits kHotSpots{1 * kMB};

QString megabytes(qint64 bytes) { return QString::number(bytes / kMB); }

RuntimeError notAFile(const QString& path) { return RuntimeError(ErrorKind::NotAFile, path); }

RuntimeError tooLarge(const QString& path, qint64 size, FileKind kind)
{
    return RuntimeError(ErrorKind::FileTooLarge, path,
                        QStringLiteral("%1 octets, %2 Mo au plus").arg(size).arg(megabytes(limitsOf(kind).maxBytes)));
}

RuntimeError fromErrno(const QString& path, int error)
{
    // A loop of links, or a folder on the way that is a file, names no file either.
    if (error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG)
        return RuntimeError(ErrorKind::FileNotFound, path);
    return RuntimeError(ErrorKind::FileUnreadable, path);
}

// The checks on what stat or fstat says.
std::optional<RuntimeError> refusal(const struct stat& st, const QString& path, FileKind kind)
{
    if (!S_ISREG(st.st_mode))
        return notAFile(path);
    if (st.st_size > limitsOf(kind).maxBytes)
        return tooLarge(path, st.st_size, kind);
    return std::nullopt;
}
}

const FileLimits& limitsOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Text:
        return kText;
    case FileKind::Records:
        return kRecords;
    case FileKind::Picture:
        return kPicture;
    case FileKind::Wave:
        return kWave;
    case FileKind::Midi:
        return kMidi;
    case FileKind::Clip:
        return kClip;
    case FileKind::HotSpots:
        return kHotSpots;
    }
    return kText;
}

DataFile::DataFile(int fd, qint64 size, QString programPath, QString diskPath)
    : fd_(fd), size_(size), programPath_(std::move(programPath)), diskPath_(std::move(diskPath))
{
}

DataFile::DataFile(DataFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), programPath_(std::move(other.programPath_)),
      diskPath_(std::move(other.diskPath_))
{
}

DataFile& DataFile::operator=(DataFile&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        programPath_ = std::move(other.programPath_);
        diskPath_ = std::move(other.diskPath_);
    }
    return *this;
}

DataFile::~DataFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int DataFile::release() { return std::exchange(fd_, -1); }

QByteArray DataFile::reopenPath() const
{
    const QByteArray own = "/proc/self/fd/" + QByteArray::number(fd_);
    if (fd_ >= 0 && ::access(own.constData(), R_OK) == 0)
        return own;
    return QFile::encodeName(diskPath_);
}

std::optional<DataFile> DataFile::tryOpen(const QString& programPath, FileKind kind, std::optional<RuntimeError>* why)
{
    auto refuse = [why](RuntimeError error) -> std::optional<DataFile> {
        if (why)
            why->emplace(std::move(error));
        return std::nullopt;
    };
    const QString real = resolvePath(programPath);
    const QByteArray native = QFile::encodeName(real);
    // Looked at before it is opened: opening a device may itself do something.
    struct stat st { };
    if (real.isEmpty() || ::stat(native.constData(), &st) != 0)
        return refuse(fromErrno(programPath, real.isEmpty() ? ENOENT : errno));
    if (auto r = refusal(st, programPath, kind))
        return refuse(*std::move(r));
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return refuse(fromErrno(programPath, errno));
    // What was opened is what counts: a file swapped since the look is caught here.
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return refuse(RuntimeError(ErrorKind::FileUnreadable, programPath));
    }
    if (auto r = refusal(st, programPath, kind)) {
        ::close(fd);
        return refuse(*std::move(r));
    }
    return DataFile(fd, qint64(st.st_size), programPath, real);
}

DataFile DataFile::open(const QString& programPath, FileKind kind)
{
    std::optional<RuntimeError> why;
    if (std::optional<DataFile> file = tryOpen(programPath, kind, &why))
        return *std::move(file);
    throw *why;
}

QByteArray DataFile::readAll()
{
    QByteArray bytes;
    try {
        bytes = QByteArray(size_, Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        fail(ErrorKind::OutOfMemory, programPath_);
    }
    qint64 done = 0;
    while (done < size_) {
        const ssize_t n = ::pread(fd_, bytes.data() + done, std::size_t(size_ - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(ErrorKind::FileUnreadable, programPath_);
        if (n == 0)
            break;  // cut short since it was opened: what is there
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

QByteArray readDataFile(const QString& programPath, FileKind kind)
{
    return DataFile::open(programPath, kind).readAll();
}

std::optional<QByteArray> tryReadDataFile(const QString& programPath, FileKind kind, std::optional<RuntimeError>* why)
{
    std::optional<DataFile> file = DataFile::tryOpen(programPath, kind, why);
    if (!file)
        return std::nullopt;
    try {
        return file->readAll();
    } catch (const RuntimeError& e) {
        if (why)
            why->emplace(e);
        return std::nullopt;
    }
}
}
