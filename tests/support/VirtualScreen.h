// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A virtual X screen of the test's own (Xvfb), the real program started on it,
// and the xdotool / import calls the end-to-end tests drive it with:
//
//   e2e::VirtualScreen x;                      // a member of the test class
//   void initTestCase() { ORBALIS_E2E_START(x, "Xvfb", "xdotool", "import"); }
//   QProcess app;
//   const QString menu = x.launchToMenu(app);   // started, its menu shown and painted
//   x.clickAt(x.geometryOf(menu).topLeft() + spot);
//   QVERIFY(testsupport::waitUntil([&] { return ...; }));   // support/Wait.h
//
// Nothing here waits a fixed time: every wait is on a condition.
#include "support/Wait.h"
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>

namespace e2e {

// How long a window may take to come or go, or the screen to settle, on a
// machine busy with other tests: a wait returns as soon as its condition
// holds, so this only bounds a failing run.
constexpr int kWait = 30000;

// The program built with the tests.
QString programPath();

// The first of the tools that is not installed; empty when all are.
QString missingTool(std::initializer_list<const char*> tools);

// Kills a child still running and waits for it.
void end(QProcess& p);

// Mean difference per channel of two pictures of the same size, every step-th
// pixel each way; 255 when their sizes differ or one is missing.
double meanDifference(const QImage& a, const QImage& b, int step = 2);

class VirtualScreen {
public:
    // size: the screen's size in pixels.
    explicit VirtualScreen(QSize size = QSize(1024, 768));
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // Starts a server on a display it picks itself (nothing here assumes a
    // number), with an authority file and cookie of its own, and waits until
    // it takes clients. False when none could be had.
    bool start();
    void stop();

    QString display() const { return display_; }
    // The system's environment with DISPLAY and XAUTHORITY of this screen, Qt
    // on X and SDL's silent sound driver: for the program and the tools.
    QProcessEnvironment environment() const;

    // Starts the program on this screen (its errors shown in the test's
    // output); false when it did not start.
    bool launch(QProcess& app) const;
    // Starts the program and waits for its menu, shown and painted (see
    // waitForMenu): the menu's window, empty when the program did not start
    // or its menu did not come.
    QString launchToMenu(QProcess& app, int timeoutMs = kWait) const;

    // Runs a tool on this screen: its standard output, or a null array when it
    // failed or took longer than timeoutMs.
    QByteArray tool(const QString& name, const QStringList& args, int timeoutMs = 10000) const;
    QByteArray xdotool(const QStringList& args) const;

    // The visible windows whose title matches the pattern (xdotool's regular
    // expressions), and those of a process.
    QStringList visible(const QString& pattern) const;
    QStringList windowsOf(qint64 pid) const;
    // The first visible window matching the pattern, waiting up to timeoutMs;
    // empty when none appeared.
    QString waitFor(const QString& pattern, int timeoutMs = kWait) const;
    // Waits until no visible window matches the pattern; false if one stayed.
    bool waitGone(const QString& pattern, int timeoutMs = kWait) const;
    // The menu window ("Orbalis") once its picture is painted (the title band
    // above the tiles as in Sommaire/sommaire.gif), so that a click lands on
    // a screen ready for it; empty when it did not come.
    QString waitForMenu(int timeoutMs = kWait) const;
    // A window's place and size as xdotool gives them.
    QRect geometryOf(const QString& window) const;

    // The whole screen, or a part of it; null when it could not be taken.
    QImage screen() const;
    QImage grab(const QRect& r) const;
    // The part of the screen once nothing moves in it any more (the same
    // picture three polls in a row: an opening animation or a text's effect
    // has ended); null when it kept changing for timeoutMs.
    QImage waitStill(const QRect& r, int timeoutMs = kWait) const;

    // The pointer to p; returns once the server has moved it.
    void pointer(QPoint p) const;
    // The pointer to p, then a click of the left button (the program sees the
    // move before the press: X keeps their order).
    void clickAt(QPoint p) const;
    // Keys typed into the window, focused first.
    void key(const QString& window, const QString& keys) const;
    // Whether the window has the input focus, where typed keys go: a window
    // just shown gets it a moment later.
    bool hasFocus(const QString& window) const;

private:
    static bool writeAuthority(const QString& path);

    QSize size_;
    QTemporaryDir auth_;
    QProcess server_;
    QString display_;
    QString authority_;
};

}

// For initTestCase: skips the test where one of the tools is missing, fails it
// where the program or a virtual screen cannot be had.
#define ORBALIS_E2E_START(screen, ...)                                                                                 \
    do {                                                                                                               \
        if (const QString missing_ = e2e::missingTool({__VA_ARGS__}); !missing_.isEmpty())                             \
            QSKIP(qPrintable(missing_ + QStringLiteral(" is not installed")));                                         \
        QVERIFY2(QFile::exists(e2e::programPath()), qPrintable(e2e::programPath()));                                   \
        QVERIFY2((screen).start(), "no virtual X screen could be started");                                            \
    } while (false)
