// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/ClipDecoder.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

#include "BuildSettings.h"

namespace controls {
namespace {
using Opener = ClipDecoder* (*)(const char*);

// A module in the executable's modules/ folder (as installed: a private
// folder, which the system's library cache does not list), else beside the
// executable (the build's), else the build's own; its entry, or nullptr. A
// module once loaded stays for the program's life.
Opener load(const char* name, const char* entry)
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/modules")
                << QCoreApplication::applicationDirPath();
    folders << QStringLiteral(ORBALIS_APP_DIR);
    for (const QString& folder : folders) {
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(name));
        if (module.load())
            if (auto f = reinterpret_cast<Opener>(module.resolve(entry)))
                return f;
    }
    return nullptr;
}

Opener mpeg4()
{
    static const Opener found = load("orbalis_mpeg4", "orbalisOpenMpeg4Clip");
    return found;
}

Opener codecLibraries()
{
    static const Opener found = [] {
        const Opener f = load("orbalis_clip", "orbalisOpenClip");
        if (!f)
            std::fprintf(stderr, "Orbalis: module orbalis_clip introuvable, les vidéos ne seront pas montrées\n");
        return f;
    }();
    return found;
}
}

std::unique_ptr<ClipDecoder> ClipDecoder::open(const QByteArray& nativePath)
{
    // The small module first: what it does not take goes to the codec libraries.
    if (const Opener small = mpeg4())
        if (ClipDecoder* clip = small(nativePath.constData()))
            return std::unique_ptr<ClipDecoder>(clip);
    const Opener open = codecLibraries();
    return std::unique_ptr<ClipDecoder>(open ? open(nativePath.constData()) : nullptr);
}

bool ClipDecoder::available() { return codecLibraries() != nullptr; }
}
