// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/VirtualScreen.h"

#include "runtime/Files.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>

namespace e2e {

QString programPath() { return qEnvironmentVariable("ORBALIS_BUILD_DIR") + QStringLiteral("/app/Orbalis"); }

QString missingTool(std::initializer_list<const char*> tools)
{
    for (const char* t : tools)
        if (QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
            return QString::fromLatin1(t);
    return {};
}

void end(QProcess& p)
{
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
}

double meanDifference(const QImage& a, const QImage& b, int step)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    double sum = 0;
    int n = 0;
    for (int y = 0; y < a.height(); y += step)
        for (int x = 0; x < a.width(); x += step) {
            const QColor p(a.pixel(x, y)), q(b.pixel(x, y));
            sum +=
                (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue())) / 3.0;
            ++n;
        }
    return n ? sum / n : 0;
}

VirtualScreen::VirtualScreen(QSize size) : size_(size) { }

VirtualScreen::~VirtualScreen() { stop(); }

// The server picks a free display itself (-displayfd: it writes the number to
// its standard output once it takes clients), so tests started together never
// reach for the same one. It admits only holders of a cookie of its own, kept
// in an authority file of its own: a client of another screen cannot draw here.
bool VirtualScreen::start()
{
    stop();
    if (!auth_.isValid())
        return false;
    const QString authFile = auth_.filePath(QStringLiteral("Xauthority"));
    if (!writeAuthority(authFile))
        return false;
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-auth"),
                                           authFile, QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("%1x%2x24").arg(size_.width()).arg(size_.height()),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted(10000))
        return false;
    QByteArray number;
    QElapsedTimer t;
    t.start();
    while (!number.endsWith('\n') && server_.state() == QProcess::Running && t.elapsed() < 30000)
        if (server_.waitForReadyRead(1000))
            number += server_.readAllStandardOutput();
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    if (!ok || server_.state() != QProcess::Running) {
        stop();
        return false;
    }
    display_ = QStringLiteral(":%1").arg(n);
    authority_ = authFile;
    return true;
}

// One entry of the X authority file format (big-endian lengths): any host,
// any display, the MIT-MAGIC-COOKIE-1 scheme and 16 random bytes. The server
// reads the cookie from it at start; the clients find it through XAUTHORITY.
bool VirtualScreen::writeAuthority(const QString& path)
{
    QByteArray cookie(16, Qt::Uninitialized);
    for (char& c : cookie)
        c = static_cast<char>(QRandomGenerator::system()->bounded(256));
    const QByteArray scheme("MIT-MAGIC-COOKIE-1");
    QByteArray entry;
    const auto field = [&](const QByteArray& bytes) {
        entry.append(static_cast<char>(bytes.size() >> 8)).append(static_cast<char>(bytes.size() & 0xff)).append(bytes);
    };
    entry.append('\xff').append('\xff');
    field({});
    field({});
    field(scheme);
    field(cookie);
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(entry) == entry.size();
}

void VirtualScreen::stop()
{
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(3000))
            server_.kill();
        server_.waitForFinished();
    }
    display_.clear();
    authority_.clear();
}

QProcessEnvironment VirtualScreen::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("XAUTHORITY"), authority_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    return env;
}

bool VirtualScreen::launch(QProcess& app) const
{
    app.setProcessEnvironment(environment());
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(programPath(), {});
    return app.waitForStarted();
}

QString VirtualScreen::launchToMenu(QProcess& app, int timeoutMs) const
{
    return launch(app) ? waitForMenu(timeoutMs) : QString();
}

QByteArray VirtualScreen::tool(const QString& name, const QStringList& args, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(name, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QByteArray out = p.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

QByteArray VirtualScreen::xdotool(const QStringList& args) const { return tool(QStringLiteral("xdotool"), args); }

QStringList VirtualScreen::visible(const QString& pattern) const
{
    const QByteArray out =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
    return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList VirtualScreen::windowsOf(qint64 pid) const
{
    const QByteArray out = xdotool(
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
    return QString::fromLatin1(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString VirtualScreen::waitFor(const QString& pattern, int timeoutMs) const
{
    QString found;
    testsupport::waitUntil(
        [&] {
            const QStringList w = visible(pattern);
            found = w.isEmpty() ? QString() : w.first();
            return !found.isEmpty();
        },
        timeoutMs);
    return found;
}

bool VirtualScreen::waitGone(const QString& pattern, int timeoutMs) const
{
    return testsupport::waitUntil([&] { return visible(pattern).isEmpty(); }, timeoutMs);
}

QString VirtualScreen::waitForMenu(int timeoutMs) const
{
    QElapsedTimer t;
    t.start();
    const QString menu = waitFor(QStringLiteral("^Orbalis$"), timeoutMs);
    if (menu.isEmpty())
        return {};
    const QImage picture = rt::loadPicture(QStringLiteral(ORBALIS_DATA_DIR "/Sommaire/sommaire.gif"))
                               .convertToFormat(QImage::Format_RGB32);
    // Above the tiles: the part the random lighting never touches.
    const QRect title(0, 0, 640, 47);
    const bool painted = testsupport::waitUntil(
        [&] {
            const QRect window = geometryOf(menu);
            const QImage shot = grab(window);
            return shot.size() == window.size() && meanDifference(shot.copy(title), picture.copy(title)) <= 4;
        },
        int(std::max<qint64>(timeoutMs - t.elapsed(), 1000)));
    return painted ? menu : QString();
}

QRect VirtualScreen::geometryOf(const QString& window) const
{
    const QByteArray out = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    QRect r;
    for (const QByteArray& line : out.split('\n')) {
        const int eq = line.indexOf('=');
        const QByteArray key = line.left(eq);
        const int v = line.mid(eq + 1).toInt();
        if (key == "X")
            r.moveLeft(v);
        else if (key == "Y")
            r.moveTop(v);
        else if (key == "WIDTH")
            r.setWidth(v);
        else if (key == "HEIGHT")
            r.setHeight(v);
    }
    return r;
}

QImage VirtualScreen::screen() const
{
    const QByteArray png =
        tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

QImage VirtualScreen::grab(const QRect& r) const
{
    const QByteArray png = tool(QStringLiteral("import"),
                                {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                                 QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()),
                                 QStringLiteral("+repage"), QStringLiteral("png:-")});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

void VirtualScreen::pointer(QPoint p) const
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y())});
}

void VirtualScreen::clickAt(QPoint p) const
{
    pointer(p);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

QImage VirtualScreen::waitStill(const QRect& r, int timeoutMs) const
{
    QImage last = grab(r);
    int same = 0;
    testsupport::waitUntil(
        [&] {
            const QImage now = grab(r);
            same = !now.isNull() && now == last ? same + 1 : 0;
            last = now;
            return same >= 2;
        },
        timeoutMs, 150);
    return same >= 2 ? last : QImage();
}

bool VirtualScreen::hasFocus(const QString& window) const
{
    return QString::fromLatin1(xdotool({QStringLiteral("getwindowfocus")}).trimmed()) == window;
}

void VirtualScreen::key(const QString& window, const QString& keys) const
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool({QStringLiteral("key"), keys});
}

}
