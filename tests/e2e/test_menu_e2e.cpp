// SPDX-License-Identifier: GPL-2.0-or-later
// The real program on a virtual X screen, driven as a child would drive it:
// the menu window appears at 640×480 with its picture, the hot spot under the
// pointer lights up, and "Quitter" then "Oui" ends the program with status 0;
// the about box opens, scrolls, stops at the top by hand and closes on "OK".
#include "controls/FXLabel.h"
#include "controls/FXShape.h"
#include "controls/HotSpotMap.h"
#include "runtime/Files.h"
#include "shell/Module1.h"
#include "shell/frmAbout.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <memory>

namespace {
// Where the menu's and the about box's controls lie, from the screens' own
// layouts (built here, never shown).
struct Layout {
    QPoint layer, quitter, aPropos;  // the menu
    QRect bar, credits;              // the about box
    QPoint manuel, ok;

    Layout()
    {
        Module1::Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        frmSommaire menu;
        layer = menu.FXShape1->geometry().topLeft();
        quitter = menu.FXShape2->geometry().center();
        aPropos = menu.FXShape3->geometry().center();
        frmAbout box;
        bar = box.findChild<QScrollBar*>()->geometry();
        credits = box.findChild<FXLabel*>()->geometry();
        for (const QPushButton* b : box.findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Défilement manuel"))
                manuel = b->geometry().center();
            else if (b->text() == QStringLiteral("&OK"))
                ok = b->geometry().center();
        }
    }
};

// Mean difference per channel between two same-sized regions.
double difference(const QImage& a, const QImage& b, const QRect& r)
{
    return e2e::meanDifference(a.copy(r), b.copy(r));
}
}

class TestMenuE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;
    std::unique_ptr<Layout> l;

    // Starts the program and waits for its menu window; returns the window's
    // id, empty when none appeared.
    QString launch(QProcess& app)
    {
        if (!x.launch(app))
            return {};
        const QByteArray found =
            x.tool(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), QStringLiteral("^Orbalis$")},
                   e2e::kWait);
        return QString::fromLatin1(found.split('\n').first()).trimmed();
    }

    QStringList visibleWindows() { return x.visible(QStringLiteral("^Orbalis$")); }

private Q_SLOTS:
    void initTestCase()
    {
        ORBALIS_E2E_START(x, "Xvfb", "xdotool", "import");
        l = std::make_unique<Layout>();
        QVERIFY(!l->manuel.isNull() && !l->ok.isNull());
    }

    void cleanupTestCase() { x.stop(); }

    void menuAppearsLightsUpAndQuits()
    {
        const QString data = QStringLiteral(ORBALIS_DATA_DIR);
        const QImage picture =
            rt::loadPicture(data + QStringLiteral("\\Sommaire\\sommaire.gif")).convertToFormat(QImage::Format_RGB32);
        const controls::HotSpotMap map = controls::HotSpotMap::load(data + QStringLiteral("\\Hspot\\Hspot.HSP"));

        // The window appears, 640 by 480.
        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        const QString menu = launch(app);
        QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
        const QRect window = x.geometryOf(menu);
        QCOMPARE(window.size(), QSize(640, 480));

        // Its picture is painted: the title band above the layer matches the file.
        const QRect title(0, 0, 640, l->layer.y() - 2);
        const auto painted = [&] {
            const QImage shot = x.grab(window);
            return shot.size() == window.size() && difference(shot, picture, title) <= 4;
        };
        QVERIFY2(testsupport::waitUntil(painted), "the menu picture is not shown");

        // Hovering hot spot 5 lights it, and it stays lit: the random lighting stopped.
        const QRect spot = map.spot(5).bounds.toAlignedRect().translated(l->layer).adjusted(4, 4, -4, -4);
        x.pointer(window.topLeft() + spot.center() - QPoint(10, 0));
        x.pointer(window.topLeft() + spot.center());
        QImage hovered;
        testsupport::waitUntil([&] {
            hovered = x.grab(window);
            return difference(hovered, picture, spot) > 15;
        });
        QVERIFY2(
            difference(hovered, picture, spot) > 15,
            qPrintable(QStringLiteral("hot spot area changed by %1 only").arg(difference(hovered, picture, spot))));
        // Still over several periods of the random lighting, and as when lit.
        const QImage later = x.waitStill(window);
        QVERIFY2(!later.isNull(), "the menu kept changing");
        QVERIFY2(difference(later, hovered, QRect(QPoint(0, 0), window.size())) < 1, "the menu changed after lighting");

        // "Quitter", then "Oui" (the default is "Non").
        x.pointer(window.topLeft() + l->quitter);
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QString question;
        testsupport::waitUntil([&] {
            for (const QString& w : visibleWindows())
                if (w != menu)
                    question = w;
            return !question.isEmpty();
        });
        QVERIFY2(!question.isEmpty(), "the quit question did not appear");
        QVERIFY(app.state() == QProcess::Running);
        x.key(question, QStringLiteral("alt+o"));
        QVERIFY2(app.waitForFinished(e2e::kWait), "the program did not end after Oui");
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
    }

    // "A propos": the about box opens over the menu, its credits scroll by
    // themselves (the scroll bar follows), "Défilement manuel" stops them at the
    // top, "OK" closes the box and the menu goes on.
    void aboutBoxScrollsAndCloses()
    {
        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        const QString menu = x.launchToMenu(app);
        QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
        const QRect window = x.geometryOf(menu);

        // The box: the program's one window of 428 by 427 pixels.
        auto aboutBox = [&]() -> QRect {
            for (const QString& w : x.windowsOf(app.processId())) {
                const QRect r = x.geometryOf(w);
                if (r.size() == QSize(428, 427))
                    return r;
            }
            return {};
        };
        x.pointer(window.topLeft() + l->aPropos);
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QRect box;
        testsupport::waitUntil([&] { return !(box = aboutBox()).isNull(); });
        QVERIFY2(!box.isNull(), "the about box did not appear");
        QVERIFY(window.contains(box.center()));

        // After the opening animation the text scrolls: the bar's thumb leaves the top.
        const QRect bar = l->bar.translated(box.topLeft());
        const QImage barAtTop = x.grab(bar);
        const bool scrolled = testsupport::waitUntil(
            [&] { return difference(x.grab(bar), barAtTop, QRect(QPoint(0, 0), bar.size())) > 2; }, 30000, 250);
        QVERIFY2(scrolled, "the credits did not start scrolling");

        // By hand: back at the top, and the text stays still.
        x.pointer(box.topLeft() + l->manuel);
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        const QRect credits = l->credits.translated(box.topLeft());
        QVERIFY2(testsupport::waitUntil(
                     [&] { return difference(x.grab(bar), barAtTop, QRect(QPoint(0, 0), bar.size())) < 2; }),
                 "the bar is not back at the top");
        const QImage still = x.waitStill(credits);
        QVERIFY2(!still.isNull(), "the text kept moving");
        QVERIFY2(difference(x.grab(bar), barAtTop, QRect(QPoint(0, 0), bar.size())) < 2, "the bar left the top again");

        // "OK" closes the box; the menu stays.
        x.pointer(box.topLeft() + l->ok);
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY2(testsupport::waitUntil([&] { return aboutBox().isNull(); }), "the about box did not close");
        QVERIFY(visibleWindows().contains(menu));
        QVERIFY(app.state() == QProcess::Running);
    }
};

ORBALIS_TEST_MAIN(TestMenuE2E)
#include "test_menu_e2e.moc"
