// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QApplication>
#include <optional>

namespace rt {
// The program's application object. Every event goes through notify(), which
// is where a run-time error raised by a handler is turned into its message box
// and the end of the program, and where a click on a window that is not the
// active form activates it (there may be no window manager to do so).
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Set when a handler ended the program while a test's end handler was in
    // place (see setEndHandler): the status it ended with. While it is set no
    // handler runs, as if the process had gone.
    std::optional<int> endedStatus() const { return ended_; }
    void clearEnded() { ended_.reset(); }
    void setEnded(int status) { ended_ = status; }

    static Application* instance();

private:
    std::optional<int> ended_;
};

// Makes the windows' WM_CLASS name the desktop entry's id: called before the
// application object exists.
void prepareDesktopIdentity();

// The program's icon in the sizes a title bar and a task bar use.
QIcon programIcon();

// Called first in main, before any thread: keeps the toolkit's start from
// making a runtime folder on disk (XDG_RUNTIME_DIR unset) that the program
// does not need. The application object puts things back once it is up.
void beforeToolkit();

// Loads the fonts the layouts use and maps their names: Arial and MS Sans
// Serif are drawn with Liberation Sans, metric-compatible with Arial.
void installFonts();

// The font files installFonts makes sure of.
QStringList fontFiles();

// A font of the layouts, sized in points at 96 dots per inch so that text
// takes the same room on every screen.
QFont layoutFont(const QString& family, double points, bool bold = false, bool italic = false);
}
