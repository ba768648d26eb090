// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A small data folder for the reading screens: the menu's own files copied
// from the program's data folder (a screen goes back to the menu), and the
// screen's pictures and texts written by each test.
#include "controls/FXShape.h"
#include "runtime/Win1252.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/Files.h"
#include "support/Mouse.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace lecteurs_test {
class Fixture {
public:
    Fixture() { ok_ = testsupport::copyMenuFiles(QStringLiteral(ORBALIS_DATA_DIR), dir_.path()); }

    // Whether the menu's files could be copied.
    bool ready() const { return ok_; }

    QString root() const { return dir_.path(); }
    QString path(const QString& relative) const { return dir_.path() + u'/' + relative; }

    // A picture of one colour (PNG bytes under the data file's name: the
    // program reads pictures by their contents).
    void picture(const QString& relative, QColor colour, QSize size = QSize(64, 48)) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QDir().mkpath(QFileInfo(path(relative)).path());
        QVERIFY(image.save(path(relative), "PNG"));
    }

    // A data file written in Windows-1252, as the program reads them.
    void text(const QString& relative, const QString& content) const
    {
        testsupport::writeFile(path(relative), rt::toWin1252(content));
    }

    void file(const QString& relative, const QByteArray& bytes) const { testsupport::writeFile(path(relative), bytes); }

    void remove(const QString& relative) const { QFile::remove(path(relative)); }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

using testsupport::click;
using testsupport::mouse;
using testsupport::moveTo;
using testsupport::press;
using testsupport::release;
inline QPointF middle(QWidget* w) { return QPointF(w->width() / 2.0, w->height() / 2.0); }
inline void moveTo(QWidget* w) { moveTo(w, middle(w)); }
inline void click(QWidget* w) { click(w, middle(w)); }

// A screen's return button (its FXShape3): pressed, it looks pressed;
// released, sound 4 plays and the menu comes back in the screen's place.
// sons: the interface sounds played, recorded by the test.
template <class Screen> void returnsToTheMenu(Screen& f, const QList<int>& sons)
{
    QPointer<Screen> garde(&f);
    press(f.FXShape3, middle(f.FXShape3));
    QCOMPARE(int(f.FXShape3->ButtonLook()), 1);
    release(f.FXShape3, middle(f.FXShape3));
    QCOMPARE(sons, QList<int>{4});
    QVERIFY(rt::frm<frmSommaire>().isVisible());
    QVERIFY(!garde || garde->isUnloaded());
}
}
