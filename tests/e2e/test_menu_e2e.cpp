// The real program on a virtual X screen, driven as a child would drive it:
// the menu window appears at 640×480 with its picture, the hot spot under the
// pointer lights up, and "Quitter" then "Oui" ends the program with status 0;
// the about box opens, scrolls, stops at the top by hand and closes on "OK".
#include "controls/HotSpotMap.h"
#include "runtime/Files.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {
const QPoint kLayer(120, 49);
const QPoint kQuitter(573 + 21, 432 + 16);

// Mean difference per channel between two same-sized regions.
double difference(const QImage& a, const QImage& b, const QRect& r)
{
    return e2e::meanDifference(a.copy(r), b.copy(r));
}
}

class TestMenuE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;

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
                   20000);
        return QString::fromLatin1(found.split('\n').first()).trimmed();
    }

    QStringList visibleWindows() { return x.visible(QStringLiteral("^Orbalis$")); }

private Q_SLOTS:
    void initTestCase() { ORBALIS_E2E_START(x, "Xvfb", "xdotool", "import"); }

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
        const QRect title(0, 0, 640, kLayer.y() - 2);
        QImage shot;
        QElapsedTimer t;
        t.start();
        do {
            QThread::msleep(100);
            shot = x.grab(window);
        } while (t.elapsed() < 10000 && (shot.size() != window.size() || difference(shot, picture, title) > 4));
        QVERIFY2(shot.size() == window.size() && difference(shot, picture, title) <= 4,
                 "the menu picture is not shown");

        // Hovering hot spot 5 lights it, and it stays lit: the random lighting stopped.
        const QRect spot = map.spot(5).bounds.toAlignedRect().translated(kLayer).adjusted(4, 4, -4, -4);
        x.pointer(window.topLeft() + spot.center() - QPoint(10, 0));
        x.pointer(window.topLeft() + spot.center());
        QThread::msleep(500);
        const QImage hovered = x.grab(window);
        QVERIFY2(
            difference(hovered, picture, spot) > 15,
            qPrintable(QStringLiteral("hot spot area changed by %1 only").arg(difference(hovered, picture, spot))));
        QThread::msleep(450);  // three periods of the random lighting
        const QImage later = x.grab(window);
        QVERIFY2(difference(later, hovered, QRect(QPoint(0, 0), window.size())) < 1, "the menu kept changing");

        // "Quitter", then "Oui" (the default is "Non").
        x.pointer(window.topLeft() + kQuitter);
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QString question;
        t.restart();
        while (question.isEmpty() && t.elapsed() < 10000) {
            for (const QString& w : visibleWindows())
                if (w != menu)
                    question = w;
            QThread::msleep(100);
        }
        QVERIFY2(!question.isEmpty(), "the quit question did not appear");
        QVERIFY(app.state() == QProcess::Running);
        x.key(question, QStringLiteral("alt+o"));
        QVERIFY2(app.waitForFinished(10000), "the program did not end after Oui");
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
        const QString menu = launch(app);
        QVERIFY2(!menu.isEmpty(), "the menu window did not appear");
        const QRect window = x.geometryOf(menu);
        QThread::msleep(500);

        // The box: the program's one window of 428 by 427 pixels.
        auto aboutBox = [&]() -> QRect {
            for (const QString& w : x.windowsOf(app.processId())) {
                const QRect r = x.geometryOf(w);
                if (r.size() == QSize(428, 427))
                    return r;
            }
            return {};
        };
        x.pointer(window.topLeft() + QPoint(19 + 21, 421 + 16));
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QRect box;
        QElapsedTimer t;
        t.start();
        while (box.isNull() && t.elapsed() < 10000) {
            QThread::msleep(100);
            box = aboutBox();
        }
        QVERIFY2(!box.isNull(), "the about box did not appear");
        QVERIFY(window.contains(box.center()));

        // After the opening animation the text scrolls: the bar's thumb leaves the top.
        const QRect bar = QRect(410, 6, 15, 245).translated(box.topLeft());
        const QImage barAtTop = x.grab(bar);
        t.restart();
        bool scrolled = false;
        while (!scrolled && t.elapsed() < 30000) {
            QThread::msleep(250);
            scrolled = difference(x.grab(bar), barAtTop, QRect(QPoint(0, 0), bar.size())) > 2;
        }
        QVERIFY2(scrolled, "the credits did not start scrolling");

        // By hand: back at the top, and the text stays still.
        x.pointer(box.topLeft() + QPoint(10 + 199, 251 + 10));
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(400);
        const QRect credits = QRect(9, 7, 400, 244).translated(box.topLeft());
        const QImage still = x.grab(credits);
        QVERIFY2(difference(x.grab(bar), barAtTop, QRect(QPoint(0, 0), bar.size())) < 2,
                 "the bar is not back at the top");
        QThread::msleep(600);
        QVERIFY2(difference(x.grab(credits), still, QRect(QPoint(0, 0), credits.size())) < 1, "the text kept moving");

        // "OK" closes the box; the menu stays.
        x.pointer(box.topLeft() + QPoint(351 + 35, 396 + 13));
        x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
        t.restart();
        while (!aboutBox().isNull() && t.elapsed() < 10000)
            QThread::msleep(100);
        QVERIFY2(aboutBox().isNull(), "the about box did not close");
        QVERIFY(visibleWindows().contains(menu));
        QVERIFY(app.state() == QProcess::Running);
    }
};

ORBALIS_TEST_MAIN(TestMenuE2E)
#include "test_menu_e2e.moc"
