#include "support/VirtualScreen.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>

namespace e2e {
namespace {
QString socketOf(int n) { return QStringLiteral("/tmp/.X11-unix/X%1").arg(n); }
QString lockOf(int n) { return QStringLiteral("/tmp/.X%1-lock").arg(n); }

// The pid written in a display's lock file; 0 when there is none to read.
qint64 lockHolder(int n)
{
    QFile f(lockOf(n));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().trimmed().toLongLong();
}
}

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

VirtualScreen::VirtualScreen(int firstDisplay, QSize size) : first_(firstDisplay), size_(size) { }

VirtualScreen::~VirtualScreen() { stop(); }

bool VirtualScreen::start()
{
    for (int n = first_; n < first_ + 100; ++n)
        if (tryDisplay(n))
            return true;
    return false;
}

// The display is ours only when the lock file names our own server and that
// server is still running once its socket is there: a server that lost the
// lock to another one exits a moment later, and the socket seen meanwhile is
// the other's.
bool VirtualScreen::tryDisplay(int n)
{
    if (QFile::exists(socketOf(n)) || QFile::exists(lockOf(n)))
        return false;
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("%1x%2x24").arg(size_.width()).arg(size_.height()),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted(5000))
        return false;
    const auto ours = [&] {
        return server_.state() == QProcess::Running && QFile::exists(socketOf(n)) &&
               lockHolder(n) == server_.processId();
    };
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000 && server_.state() == QProcess::Running && !QFile::exists(socketOf(n)))
        QThread::msleep(50);
    QThread::msleep(100);
    if (ours()) {
        display_ = QStringLiteral(":%1").arg(n);
        // The socket may come before the server takes clients.
        t.restart();
        while (xdotool({QStringLiteral("getdisplaygeometry")}).isNull() && t.elapsed() < 10000)
            QThread::msleep(100);
        if (ours() && !xdotool({QStringLiteral("getdisplaygeometry")}).isNull())
            return true;
    }
    stop();
    return false;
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
}

QProcessEnvironment VirtualScreen::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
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
    QElapsedTimer t;
    t.start();
    do {
        const QStringList w = visible(pattern);
        if (!w.isEmpty())
            return w.first();
        QThread::msleep(100);
    } while (t.elapsed() < timeoutMs);
    return {};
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
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

void VirtualScreen::clickAt(QPoint p, int pauseMs) const
{
    pointer(p);
    QThread::msleep(static_cast<unsigned long>(pauseMs));
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void VirtualScreen::key(const QString& window, const QString& keys) const
{
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool({QStringLiteral("key"), keys});
}

}
