// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace testsupport {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QVERIFY2(f.write(bytes) == bytes.size(), qPrintable(path));
}

namespace {
// One file of the data folder, by its path under it, replacing any there.
bool copyOne(const QString& dataFolder, const QString& name, const QString& intoFolder)
{
    const QString to = intoFolder + u'/' + name;
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(dataFolder + u'/' + name, to);
}
}

bool copyMenuFiles(const QString& dataFolder, const QString& intoFolder)
{
    QStringList files = {QStringLiteral("Sommaire/sommaire.gif"), QStringLiteral("Sommaire/sommaire2.gif"),
                         QStringLiteral("Hspot/Hspot.HSP")};
    for (int n = 1; n <= 6; ++n)
        files << QStringLiteral("Media/son%1.wav").arg(n);
    for (const QString& name : files)
        if (!copyOne(dataFolder, name, intoFolder))
            return false;
    return true;
}

bool copyDataFolder(const QString& dataFolder, const QString& intoFolder)
{
    const QDir from(dataFolder);
    QDirIterator it(dataFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (!copyOne(dataFolder, from.relativeFilePath(it.next()), intoFolder))
            return false;
    return true;
}
}
