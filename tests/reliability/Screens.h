// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the reliability tests share: a copy of the program's data folder, the
// screens opened from the menu, every window of the program closed again,
// and the mouse sent to a widget as the window system would.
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
#include <QDirIterator>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

namespace reliability {
// The shipped data folder copied whole, so a test may damage any file of it.
inline bool copyData(const QString& to)
{
    const QString from = QStringLiteral(ORBALIS_DATA_DIR);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).path());
        if (!QFile::copy(src, dst))
            return false;
    }
    return true;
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
