// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace rt {
// Starts a program by its full path, in its own window, without waiting and
// without a shell: the path is never interpreted. Returns false when it
// could not be started (missing, not executable).
bool startProgram(const QString& fullPath);

// The calculator the euro screen starts: the build setting when one is given,
// else the first usual desktop calculator found in folders, else the Windows
// default "C:\WINDOWS\CALC.EXE" (which starts nothing here).
QString findCalculator(const QString& setting, const QStringList& folders);
// findCalculator with the build setting and the system's program folders.
QString calculatorPath();

// Hands a link to the desktop (the verb "Open"): only mailto:, http: and
// https: addresses are passed on; anything else is refused (false).
bool openLink(const QString& address);

// Tests see what would be started or opened instead of launching it.
void setLaunchInterceptor(std::function<bool(const QString& what)> interceptor);
}
