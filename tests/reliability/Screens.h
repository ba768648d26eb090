// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the reliability tests share: the screens opened from the menu, every
// window of the program closed again, the mouse sent to a widget as the
// window system would, and the process's memory.
#include "app/Registre.h"
#include "euro/frmEuro2.h"
#include "maps/frmCarte.h"
#include "puzzle/frmPuzzle2.h"
#include "runtime/Application.h"
#include "runtime/Form.h"
#include "shell/frmAbout.h"
#include "shell/frmSommaire.h"
#include "support/Mouse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

namespace reliability {
// A figure of the process's memory in kB from /proc/self/status (VmHWM: the
// peak since the last reset, VmRSS: now); -1 when it cannot be read.
inline long statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

template <class F> void drop()
{
    if (rt::isLoaded<F>())
        delete rt::formSlot<F>().data();
}

// Every window but the menu: those a screen opens first, then the menu's
// screens.
inline void closeScreens()
{
    drop<frmCarte>();
    drop<frmPuzzle2>();
    drop<frmEuro2>();
    drop<frmAbout>();
    for (const Ecrans::Ecran& e : app::ecrans())
        e.fermer();
}

// The window of the menu's screen of hot spot h while it is loaded; the menu
// itself for any other h.
inline QWidget* shown(int h)
{
    const auto table = app::ecrans();
    if (h >= 0 && h < int(table.size()))
        return table[std::size_t(h)].charge();
    return rt::isLoaded<frmSommaire>() ? &rt::frm<frmSommaire>() : nullptr;
}

// Every window of the program, the menu last.
inline void closeAll()
{
    closeScreens();
    drop<frmSommaire>();
}

// The program's window on top: the one the child sees, nullptr when none is shown.
inline QWidget* topWindow()
{
    QWidget* top = QApplication::activeModalWidget();
    if (top)
        return top;
    if (auto* f = rt::Form::activeForm(); f && f->isVisible())
        return f;
    return nullptr;
}

using testsupport::mouse;
// The pointer onto the point, then a click there.
inline void click(QWidget* w, QPointF pos)
{
    testsupport::moveTo(w, pos);
    testsupport::click(w, pos);
}
}
