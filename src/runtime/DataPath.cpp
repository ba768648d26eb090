// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/DataPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rt {
namespace {
QString folded(const QString& name) { return name.normalized(QString::NormalizationForm_C).toCaseFolded(); }

// The entry of folder whose name matches component, exactly first.
QString findEntry(const QString& folder, const QString& component)
{
    const QString exact = folder + u'/' + component;
    if (QFileInfo::exists(exact))
        return component;
    const QString wanted = folded(component);
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral("/") : folder)
                                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (folded(e) == wanted)
            return e;
    return {};
}
}

QString resolvePath(const QString& programPath)
{
    QString path = programPath;
    path.replace(u'\\', u'/');
    // Collapse doubled separators ("Chemin\" + "\Data" on a root folder).
    while (path.contains(QStringLiteral("//")))
        path.replace(QStringLiteral("//"), QStringLiteral("/"));
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    // Every path of the program stays inside its folders: one that climbs out
    // names no file at all, so reading it fails as a missing file does.
    if (parts.contains(QStringLiteral("..")))
        return {};
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    const bool absolute = path.startsWith(u'/');
    QString current = absolute ? QString() : QStringLiteral(".");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part == QStringLiteral(".")) {
            current += u'/' + part;
            continue;
        }
        const QString found = findEntry(current, part);
        if (found.isEmpty())
            return path;
        current += u'/' + found;
    }
    if (!absolute && current.startsWith(QStringLiteral("./")))
        current.remove(0, 2);
    return current;
}

QString appFolderFrom(const QString& executableFolder)
{
    QString folder = executableFolder;
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        folder.chop(1);
    return folder;
}

QString executableFolder(const char* argv0)
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Where the toolkit will find it once it is up.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).path();
    return argv0 ? QFileInfo(QFile::decodeName(argv0)).absolutePath() : QString();
}
}
