#include "runtime/Launcher.h"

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

bool openLink(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QStringLiteral("mailto") && scheme != QStringLiteral("http") &&
                           scheme != QStringLiteral("https")))
        return false;
    if (interceptor())
        return interceptor()(url.toString());
    return QDesktopServices::openUrl(url);
}
}
