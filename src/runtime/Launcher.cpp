// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Launcher.h"

#include "BuildSettings.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace rt {
namespace {
std::function<bool(const QString&)>& interceptor()
{
    static std::function<bool(const QString&)> f;
    return f;
}
}

void setLaunchInterceptor(std::function<bool(const QString&)> f) { interceptor() = std::move(f); }

bool startProgram(const QString& fullPath)
{
    const QFileInfo info(fullPath);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return false;
    if (interceptor())
        return interceptor()(fullPath);
    return QProcess::startDetached(fullPath, {});
}

QString findCalculator(const QString& setting, const QStringList& folders)
{
    if (!setting.isEmpty())
        return setting;
    static const char* const kUsual[] = {"gnome-calculator", "kcalc",         "mate-calc",
                                         "galculator",       "qalculate-gtk", "xcalc"};
    for (const char* name : kUsual) {
        for (const QString& folder : folders) {
            const QFileInfo info(folder + u'/' + QString::fromLatin1(name));
            if (info.isFile() && info.isExecutable())
                return info.absoluteFilePath();
        }
    }
    return QStringLiteral("C:\\WINDOWS\\CALC.EXE");
}

QString calculatorPath()
{
    return findCalculator(QString::fromUtf8(ORBALIS_CALCULATOR),
                          {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin"), QStringLiteral("/bin")});
}

bool openLink(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() ||
        (scheme != QStringLiteral("mailto") && scheme != QStringLiteral("http") && scheme != QStringLiteral("https")))
        return false;
    if (interceptor())
        return interceptor()(url.toString());
    return QDesktopServices::openUrl(url);
}
}
