// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/RuntimeError.h"

#include "runtime/MsgBox.h"

#include <QDir>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace rt {
namespace {
QString kindText(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::FileNotFound:
        return QStringLiteral("fichier introuvable");
    case ErrorKind::FileUnreadable:
        return QStringLiteral("fichier illisible");
    case ErrorKind::NotAFile:
        return QStringLiteral("ce n'est pas un fichier");
    case ErrorKind::FileTooLarge:
        return QStringLiteral("fichier trop grand");
    case ErrorKind::FieldTooLong:
        return QStringLiteral("champ trop long");
    case ErrorKind::OutOfMemory:
        return QStringLiteral("mémoire insuffisante");
    case ErrorKind::ReadPastEnd:
        return QStringLiteral("lecture au-delà de la fin du fichier");
    case ErrorKind::BadFileFormat:
        return QStringLiteral("format de fichier incorrect");
    case ErrorKind::Overflow:
        return QStringLiteral("dépassement de capacité");
    case ErrorKind::OutOfRange:
        return QStringLiteral("indice hors limites");
    }
    return {};
}

EndHandler& endHandler()
{
    static EndHandler handler;
    return handler;
}

// A detail quotes the damaged file (a line of it, say), which may be of any
// length: the box shows a few short lines of it, so that it fits the screen.
constexpr int kDetailLines = 4;
constexpr int kDetailLineLength = 100;

QString boundedDetail(const QString& detail)
{
    QStringList lines = detail.split(u'\n');
    const bool moreLines = lines.size() > kDetailLines;
    if (moreLines)
        lines = lines.mid(0, kDetailLines);
    for (QString& line : lines)
        if (line.size() > kDetailLineLength)
            line = line.left(kDetailLineLength - 1) + u'…';
    if (moreLines)
        lines.back() += QStringLiteral(" […]");
    return lines.join(u'\n');
}

std::vector<std::function<void()>>& endHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}

RuntimeError::RuntimeError(ErrorKind kind, QString file, QString detail)
    : std::runtime_error(kindText(kind).toStdString() + ": " + file.toStdString()), kind_(kind), file_(std::move(file)),
      detail_(std::move(detail))
{
}

QString RuntimeError::message() const
{
    QString text = QStringLiteral("Erreur d'exécution\u00a0: ") + kindText(kind_);
    if (!file_.isEmpty())
        text += u'\n' + QDir::toNativeSeparators(QString(file_).replace(u'\\', u'/'));
    if (!detail_.isEmpty())
        text += u'\n' + boundedDetail(detail_);
    return text;
}

void fail(ErrorKind kind, const QString& file, const QString& detail) { throw RuntimeError(kind, file, detail); }

void reportAndEnd(const RuntimeError& error)
{
    std::fprintf(stderr, "Orbalis: %s\n", qUtf8Printable(error.message()));
    MsgBox(error.message(), vbOKOnly | vbCritical, QStringLiteral("Orbalis"));
    endProgram(1);
}

void endProgram(int status)
{
    for (auto& hook : endHooks())
        hook();
    if (endHandler())
        endHandler()(status);
    std::fflush(stdout);
    std::fflush(stderr);
    // No destructor runs: windows, timers and players simply vanish with the process.
    ::_exit(status);
}

void setEndHandler(EndHandler handler) { endHandler() = std::move(handler); }

void onProgramEnd(std::function<void()> hook) { endHooks().push_back(std::move(hook)); }
}
