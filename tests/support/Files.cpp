// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/Files.h"

#include <QDir>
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

bool copyMenuFiles(const QString& dataFolder, const QString& intoFolder)
{
    QStringList files = {QStringLiteral("Sommaire/sommaire.gif"), QStringLiteral("Sommaire/sommaire2.gif"),
                         QStringLiteral("Hspot/Hspot.HSP")};
    for (int n = 1; n <= 6; ++n)
        files << QStringLiteral("Media/son%1.wav").arg(n);
    for (const QString& name : files) {
        const QString to = intoFolder + u'/' + name;
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::remove(to);
        if (!QFile::copy(dataFolder + u'/' + name, to))
            return false;
    }
    return true;
}
}
