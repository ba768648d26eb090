// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Prefetch.h"

#include "runtime/DataFile.h"
#include "runtime/DataPath.h"
#include "runtime/DisplayScale.h"
#include "runtime/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#if defined(ORBALIS_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif
#if defined(__linux__)
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rt::prefetch {
namespace {
std::mutex gMutex;
std::map<QString, std::future<std::optional<QImage>>> gPictures;
// Joined at the latest when the program ends, whoever waited or not.
struct Worker {
    std::thread thread;
    ~Worker()
    {
        if (thread.joinable())
            thread.join();
    }
} gFonts;
QStringList gFontFiles, gFontFilesMissing;  // asked about, and not offered

std::optional<QImage> decode(const QString& programPath, double scale)
{
    try {
        return loadPictureFromDisk(programPath, scale);
    } catch (...) {
        return std::nullopt;  // loaded again, and reported, where it is used
    }
}

#if defined(__linux__)
// Only a regular file is read ahead: a pipe in the data folder would hold the
// start for good, a device has nothing to cache, and a file larger than any
// the menu may read (runtime/DataFile.h) is refused when it is read. Opened
// without blocking all the same, and looked at again once open, in case it
// changed in between.
void willNeed(const QByteArray& file, off_t length = 0)
{
    struct stat st { };
    if (::stat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    if (length == 0 && st.st_size > limitsOf(FileKind::Wave).maxBytes)
        return;
    const int fd = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        ::posix_fadvise(fd, 0, length, POSIX_FADV_WILLNEED);
    ::close(fd);
}

// How far into the executable its loaded segments reach: the debugging
// information after them is never read.
int loadedLength(dl_phdr_info* info, size_t, void* data)
{
    off_t end = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_LOAD)
            end = std::max<off_t>(end, off_t(info->dlpi_phdr[i].p_offset + info->dlpi_phdr[i].p_filesz));
    *static_cast<off_t*>(data) = end;
    return 1;  // the first entry is the executable itself
}
#endif
}

void startFontConfiguration(const QStringList& fontFiles)
{
#if defined(ORBALIS_HAVE_FONTCONFIG)
    std::lock_guard lock(gMutex);
    if (gFonts.thread.joinable() || !gFontFiles.isEmpty())
        return;
    gFontFiles = fontFiles;
    std::vector<QByteArray> files;
    for (const QString& f : fontFiles)
        files.push_back(QFile::encodeName(f));
    gFonts.thread = std::thread([files = std::move(files)] {
        QStringList missing;
        if (FcInit()) {
            for (const QByteArray& file : files) {
                FcPattern* pattern = FcPatternCreate();
                FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.constData()));
                FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
                FcFontSet* found = FcFontList(nullptr, pattern, objects);
                if (!found || found->nfont == 0)
                    missing << QFile::decodeName(file);
                if (found)
                    FcFontSetDestroy(found);
                FcObjectSetDestroy(objects);
                FcPatternDestroy(pattern);
            }
        } else {
            for (const QByteArray& file : files)
                missing << QFile::decodeName(file);
        }
        gFontFilesMissing = missing;  // read after the join only
    });
#else
    Q_UNUSED(fontFiles);
#endif
}

QStringList waitFontConfiguration(const QStringList& fontFiles)
{
    std::lock_guard lock(gMutex);
    if (gFonts.thread.joinable())
        gFonts.thread.join();
    return gFontFiles == fontFiles ? gFontFilesMissing : fontFiles;
}

void pictures(const QStringList& programPaths)
{
    // Before the application object, the picture readers are still being
    // set up by the toolkit: reading then races with it.
    if (!QCoreApplication::instance())
        return;
    const double scale = displayscale::current();  // the screen is asked here, on the program's thread
    std::lock_guard lock(gMutex);
    for (const QString& path : programPaths)
        if (!gPictures.count(path))
            gPictures.emplace(path, std::async(std::launch::async, decode, path, scale));
}

void files(const QStringList& programPaths)
{
#if defined(__linux__)
    off_t length = 0;
    dl_iterate_phdr(loadedLength, &length);
    if (length > 0)
        willNeed("/proc/self/exe", length);
    for (const QString& path : programPaths) {
        const QString real = resolvePath(path);
        if (!real.isEmpty())
            willNeed(QFile::encodeName(real));
    }
#else
    Q_UNUSED(programPaths);
#endif
}

std::optional<QImage> takePicture(const QString& programPath)
{
    std::future<std::optional<QImage>> pending;
    {
        std::lock_guard lock(gMutex);
        const auto it = gPictures.find(programPath);
        if (it == gPictures.end())
            return std::nullopt;
        pending = std::move(it->second);
        gPictures.erase(it);
    }
    return pending.get();
}
}
