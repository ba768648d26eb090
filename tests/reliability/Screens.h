#pragma once
// What the reliability tests share: a copy of the program's data folder, the
// screens opened from the menu, every window of the program closed again,
// and the mouse sent to a widget as the window system would.
#include "euro/frmEuro.h"
#include "euro/frmEuro2.h"
#include "maps/CarteEurope.h"
#include "maps/frmCarte.h"
#include "maps/frmEtat.h"
#include "puzzle/frmPuzzle1.h"
#include "puzzle/frmPuzzle2.h"
#include "quiz/frmQuiz.h"
#include "readers/frmEcole.h"
#include "readers/frmMode.h"
#include "readers/frmParlement.h"
#include "readers/frmTable.h"
#include "readers/frmUnion.h"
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

// Every window but the menu, those a screen opens first.
inline void closeScreens()
{
    drop<frmCarte>();
    drop<frmPuzzle2>();
    drop<frmEuro2>();
    drop<frmAbout>();
    drop<frmParlement>();
    drop<frmCrtPolitique>();
    drop<frmCrtPhysique>();
    drop<frmPuzzle1>();
    drop<frmEuro>();
    drop<frmEcole>();
    drop<frmEtat>();
    drop<frmMode>();
    drop<frmUnion>();
    drop<frmTable>();
    drop<frmQuiz>();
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
