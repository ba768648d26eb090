// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Prefetch.h"

#include "runtime/DataFile.h"
#include "runtime/DataPath.h"
#include "runtime/DisplayScale.h"
#include "runtime/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <future>
#include <map>
#include <mutex>
#include <set>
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

#if defined(ORBALIS_HAVE_FONTCONFIG)
QByteArray xmlText(const QByteArray& text) { return QString::fromLocal8Bit(text).toHtmlEscaped().toLocal8Bit(); }

// The system's whole configuration is some fifty files read (every template
// of the machine's included) and twenty font caches opened before the first
// paint, for one family. This one offers the folder of the program's family
// alone, with the rendering the machine's administrator chose (hinting,
// antialiasing, sub-pixel order, filter: the 10- and 11- links of conf.d), the
// machine's local settings and the user's own. A configuration the user points
// to is the user's choice: then, and when anything is missing, null.
FcConfig* ownConfiguration(const std::vector<QByteArray>& files)
{
    for (const char* own : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"})
        if (std::getenv(own))
            return nullptr;
    const QByteArray confD = "/etc/fonts/conf.d";
    std::set<QByteArray> folders;
    for (const QByteArray& file : files) {
        // Only the system's fonts, cached when their package was installed;
        // any other file is added by the program (it is not offered here).
        if (!file.startsWith("/usr/share/fonts/"))
            continue;
        if (!QFileInfo(QFile::decodeName(file)).isFile())
            return nullptr;
        folders.insert(file.left(file.lastIndexOf('/')));
    }
    if (folders.empty() || !QFileInfo(QFile::decodeName(confD)).isDir())
        return nullptr;
    QByteArray xml = "<?xml version=\"1.0\"?><fontconfig>";
    for (const QByteArray& folder : folders)
        xml += "<dir>" + xmlText(folder) + "</dir>";
    xml += "<cachedir>/var/cache/fontconfig</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>";
    QStringList rendering = QDir(QFile::decodeName(confD))
                                .entryList({QStringLiteral("10-*.conf"), QStringLiteral("11-*.conf")}, QDir::Files);
    rendering.sort();
    for (const QString& name : rendering)
        xml += "<include ignore_missing=\"yes\">" + xmlText(confD + '/' + QFile::encodeName(name)) + "</include>";
    xml += "<include ignore_missing=\"yes\">/etc/fonts/local.conf</include>";
    xml += "<include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/fonts.conf</include></fontconfig>";
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcFalse) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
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
        // Made current before the toolkit asks for fonts (it waits for this
        // thread), which then finds only these. The library holds it from then.
        FcConfig* own = ownConfiguration(files);
        const bool ownIsCurrent = own && FcConfigSetCurrent(own);
        if (own)
            FcConfigDestroy(own);
        if (ownIsCurrent || FcInit()) {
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
