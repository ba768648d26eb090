// SPDX-License-Identifier: GPL-2.0-or-later
// The real program on a virtual X screen, with and without a window manager:
// from the menu to the political map, a state lit under the pointer, its own
// map opened and replaced by another state's, staying above the map of Europe
// when that is clicked and above the menu once the map has gone back; then
// the physical map and the identity sheet, each to a state and back.
#include "controls/FXShape.h"
#include "controls/HotSpotMap.h"
#include "maps/CarteEurope.h"
#include "maps/frmEtat.h"
#include "runtime/Files.h"
#include "shell/Module1.h"
#include "support/Capitals.h"
#include "support/MenuTiles.h"
#include "support/TestMain.h"
#include "support/VirtualScreen.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <memory>

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);

// Mean difference per channel of two regions of the same size.
double difference(const QImage& a, const QPoint& atA, const QImage& b, const QPoint& atB, const QSize& size)
{
    return e2e::meanDifference(a.copy(QRect(atA, size)), b.copy(QRect(atB, size)));
}

QImage picture(const QString& path) { return rt::loadPicture(kData + path).convertToFormat(QImage::Format_RGB32); }

// Where the maps' and the identity sheet's controls lie, from the screens'
// own layouts (built here, never shown).
struct Layout {
    QPoint politiqueRetour, physiqueRetour, ficheRetour, liste;
    QRect listeOuverte, capitale;

    Layout()
    {
        Module1::Chemin = kData;
        frmCrtPolitique politique;
        frmCrtPhysique physique;
        frmEtat fiche;
        politiqueRetour = politique.FXShape2->geometry().center();
        physiqueRetour = physique.FXShape2->geometry().center();
        ficheRetour = fiche.FXShape1->geometry().center();
        liste = fiche.cbpays->geometry().center();
        // The list drawn open below its box.
        listeOuverte = QRect(fiche.cbpays->geometry().bottomLeft() + QPoint(0, 3), QSize(120, 60));
        capitale = fiche.FXFiche[10]->geometry().adjusted(3, 3, -3, -3);
    }
};
}

class TestMapsE2E : public QObject {
    Q_OBJECT
    e2e::VirtualScreen x;
    QProcess wm;
    std::unique_ptr<Layout> l;

    bool waitGone(const QString& name) { return x.waitGone(name, e2e::kWait); }

    // The window's client area on the screen (xwininfo counts a window
    // manager's frame right, where xdotool's position is off by it).
    QRect geometryOf(const QString& window)
    {
        const QByteArray out = x.tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        QRect r;
        for (const QByteArray& raw : out.split('\n')) {
            const QByteArray line = raw.trimmed();
            const int colon = line.indexOf(':');
            const QByteArray key = line.left(colon);
            const int v = line.mid(colon + 1).trimmed().toInt();
            if (key == "Absolute upper-left X")
                r.moveLeft(v);
            else if (key == "Absolute upper-left Y")
                r.moveTop(v);
            else if (key == "Width")
                r.setWidth(v);
            else if (key == "Height")
                r.setHeight(v);
        }
        return r;
    }

    void clickAt(QPoint p) { x.clickAt(p); }

    // Waits until region r of the screen shows the picture from its point
    // `from` (the window drawn there, on top); the last difference.
    double waitShows(const QRect& r, const QImage& pic, QPoint from, int timeoutMs = e2e::kWait)
    {
        double d = 255;
        testsupport::waitUntil(
            [&] {
                const QImage shot = x.screen();
                if (shot.rect().contains(r))
                    d = difference(shot, r.topLeft(), pic, from, r.size());
                return d < 6;
            },
            timeoutMs, 150);
        return d;
    }

    // Waits until the region r of the screen has stopped changing and
    // returns what it shows then (null when it kept changing).
    QImage settled(const QRect& r) { return x.waitStill(r); }

private Q_SLOTS:
    void initTestCase()
    {
        ORBALIS_E2E_START(x, "Xvfb", "xdotool", "xwininfo", "import");
        QCOMPARE(e2e::capitals(QStringLiteral("politique")).size(), 15);
        l = std::make_unique<Layout>();
    }

    void cleanupTestCase()
    {
        e2e::end(wm);
        x.stop();
    }

    void cleanup() { e2e::end(wm); }

    void mapsAndSheetFromTheMenuAndBack_data()
    {
        QTest::addColumn<bool>("gestionnaire");
        QTest::newRow("no window manager") << false;
        QTest::newRow("openbox") << true;
    }
    void mapsAndSheetFromTheMenuAndBack()
    {
        QFETCH(bool, gestionnaire);
        if (gestionnaire) {
            if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
                QSKIP("openbox is not installed");
            wm.setProcessEnvironment(x.environment());
            wm.start(QStringLiteral("openbox"), {});
            QVERIFY(wm.waitForStarted(5000));
            // openbox takes the screen over before the program maps a window:
            // it has when the root window names it as the window manager.
            QVERIFY2(testsupport::waitUntil([&] {
                         return !x.tool(QStringLiteral("xprop"),
                                        {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                                     .contains("not found");
                     }),
                     "openbox did not take the screen");
        }
        const e2e::MenuTiles tiles;

        QProcess app;
        auto stop = qScopeGuard([&] { e2e::end(app); });
        const QString menu = x.launchToMenu(app);
        QVERIFY2(!menu.isEmpty(), "the menu did not appear");
        const QRect m = geometryOf(menu);
        const auto tuile = [&](int h) { return m.topLeft() + tiles.centre(h); };

        // ---- The political map: hot spot 1.
        x.pointer(tuile(1) - QPoint(6, 0));
        clickAt(tuile(1));
        const QString politique = x.waitFor(QStringLiteral("^Carte politique de l'Europe$"), e2e::kWait);
        QVERIFY2(!politique.isEmpty(), "the political map did not open");
        QVERIFY(waitGone(QStringLiteral("^Orbalis$")));
        const QRect p = geometryOf(politique);
        QCOMPARE(p.size(), QSize(640, 480));
        const QImage europe = picture(QStringLiteral("\\Politique\\Europe Drapeaux.gif"));
        QVERIFY(waitShows(QRect(p.topLeft() + QPoint(520, 40), QSize(100, 60)), europe, QPoint(520, 40)) < 6);

        // France under the pointer lights up.
        const QList<QPointF> caps = e2e::capitals(QStringLiteral("politique"));
        const QPoint paris = p.topLeft() + QPoint(-1, 0) + caps[0].toPoint();
        x.pointer(paris - QPoint(4, 4));
        x.pointer(paris);
        const QRect france(paris + QPoint(-30, 10), QSize(40, 40));
        double lit = 0;
        testsupport::waitUntil(
            [&] {
                lit = difference(x.screen(), france.topLeft(), europe, france.topLeft() - p.topLeft(), france.size());
                return lit >= 12;
            },
            e2e::kWait, 150);
        QVERIFY2(lit >= 12, qPrintable(QStringLiteral("France changed by %1 only").arg(lit)));

        // A click: France's own map, above the map of Europe.
        clickAt(paris);
        const QString carte = x.waitFor(QStringLiteral("^Carte$"), e2e::kWait);
        QVERIFY2(!carte.isEmpty(), "the state's map did not open");
        const QRect c = geometryOf(carte);
        QCOMPARE(c.size(), QSize(640, 480));
        const QRect dessus = c.intersected(p).adjusted(6, 6, -6, -6);
        QVERIFY2(!dessus.isEmpty(), "the state's map does not cover the map of Europe at all");
        const QImage fr = picture(QStringLiteral("\\Politique\\France politique.gif"));
        QVERIFY(waitShows(dessus, fr, dessus.topLeft() - c.topLeft()) < 6);

        // Another state, on the part of Europe left in view: one window, its picture replaced.
        int autre = -1;
        for (int h = 0; h < 15 && autre < 0; ++h) {
            const QPoint at = p.topLeft() + QPoint(-1, 0) + caps[h].toPoint();
            if (h != 0 && !c.adjusted(-8, -8, 8, 8).contains(at))
                autre = h;
        }
        QVERIFY2(autre >= 0, "no state left in view");
        const QPoint ailleurs = p.topLeft() + QPoint(-1, 0) + caps[autre].toPoint();
        x.pointer(ailleurs - QPoint(4, 4));
        clickAt(ailleurs);
        const QString nom =
            controls::HotSpotMap::load(kData + QStringLiteral("\\Hspot\\hspolitique.hsp")).spot(autre).name;
        const QImage autreCarte = picture(QStringLiteral("\\Politique\\") + nom + QStringLiteral(" politique.gif"));
        QVERIFY2(waitShows(dessus, autreCarte, dessus.topLeft() - c.topLeft()) < 6,
                 qPrintable(nom + QStringLiteral(" is not shown above the map")));
        QCOMPARE(x.visible(QStringLiteral("^Carte$")).size(), 1);

        // A click on the sea of the map of Europe: the state's map stays above it.
        clickAt(p.topLeft() + QPoint(30, 270));
        QVERIFY2(!settled(dessus).isNull(), "the state's map kept changing");
        QVERIFY2(waitShows(dessus, autreCarte, dessus.topLeft() - c.topLeft()) < 6,
                 "a click on the map of Europe covered the state's map");

        // ">>": the menu comes back, the state's map stays above it.
        clickAt(p.topLeft() + l->politiqueRetour);
        QVERIFY2(waitGone(QStringLiteral("^Carte politique de l'Europe$")), "the political map did not close");
        QVERIFY(!x.waitFor(QStringLiteral("^Orbalis$"), e2e::kWait).isEmpty());
        const QRect surMenu = c.intersected(m).adjusted(6, 6, -6, -6);
        QVERIFY(!surMenu.isEmpty());
        QVERIFY2(waitShows(surMenu, autreCarte, surMenu.topLeft() - c.topLeft()) < 6,
                 "the state's map is not above the menu");
        // A click on the menu's bare margin does not cover it either.
        clickAt(m.topLeft() + QPoint(60, 120));
        QVERIFY(!settled(surMenu).isNull());
        QVERIFY(waitShows(surMenu, autreCarte, surMenu.topLeft() - c.topLeft()) < 6);

        // ---- The physical map, opened under the state's map that is still open.
        QVERIFY2(!c.contains(tuile(11)), "the physical map's picture is under the state's map");
        clickAt(tuile(11));
        const QString physique = x.waitFor(QStringLiteral("^Carte physique de l'Europe$"), e2e::kWait);
        QVERIFY2(!physique.isEmpty(), "the physical map did not open");
        const QRect ph = geometryOf(physique);
        const QRect surPhysique = c.intersected(ph).adjusted(6, 6, -6, -6);
        QVERIFY(!settled(surPhysique).isNull());
        QVERIFY2(waitShows(surPhysique, autreCarte, surPhysique.topLeft() - c.topLeft()) < 6,
                 "the physical map opened above the state's map");
        // A click on its picture closes it and uncovers the map of Europe.
        clickAt(surPhysique.center());
        QVERIFY2(waitGone(QStringLiteral("^Carte$")), "the state's map did not close");
        const QImage relief = picture(QStringLiteral("\\physique\\Europe physique.gif"));
        QVERIFY(waitShows(surPhysique, relief, surPhysique.topLeft() - ph.topLeft()) < 6);

        // A state, its map closed, back to the menu.
        const QPoint madrid = ph.topLeft() + e2e::capitals(QStringLiteral("physique"))[12].toPoint();
        x.pointer(madrid - QPoint(4, 4));
        clickAt(madrid);
        const QString carte2 = x.waitFor(QStringLiteral("^Carte$"), e2e::kWait);
        QVERIFY2(!carte2.isEmpty(), "Espagne's map did not open");
        const QRect c2 = geometryOf(carte2);
        const QRect dessus2 = c2.intersected(ph).adjusted(6, 6, -6, -6);
        QVERIFY(waitShows(dessus2, picture(QStringLiteral("\\physique\\Espagne physique.gif")),
                          dessus2.topLeft() - c2.topLeft()) < 6);
        clickAt(dessus2.center());
        QVERIFY(waitGone(QStringLiteral("^Carte$")));
        clickAt(ph.topLeft() + l->physiqueRetour);
        QVERIFY2(waitGone(QStringLiteral("^Carte physique de l'Europe$")), "the physical map did not close");
        QVERIFY(!x.waitFor(QStringLiteral("^Orbalis$"), e2e::kWait).isEmpty());

        // ---- The identity sheet: hot spot 5, France from the list, back.
        clickAt(tuile(5));
        const QString fiche =
            x.waitFor(QStringLiteral("^Carte d'identité des Pays de l'Union européenne$"), e2e::kWait);
        QVERIFY2(!fiche.isEmpty(), "the identity sheet did not open");
        const QRect f = geometryOf(fiche);
        QCOMPARE(f.size(), QSize(640, 480));
        const QRect capitale = l->capitale.translated(f.topLeft());  // box 10
        QVERIFY(!settled(f).isNull());
        const QImage avant = x.screen();
        // The list, then France with the keyboard's arrows and Enter.
        clickAt(f.topLeft() + l->liste);
        // Open when its list is drawn below the box.
        const QRect liste = l->listeOuverte.translated(f.topLeft());
        QVERIFY2(testsupport::waitUntil(
                     [&] { return difference(x.screen(), liste.topLeft(), avant, liste.topLeft(), liste.size()) > 3; }),
                 "the list did not open");
        for (int i = 0; i < 6; ++i)
            x.xdotool({QStringLiteral("key"), QStringLiteral("Down")});
        x.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        double change = 0;
        testsupport::waitUntil(
            [&] {
                change = difference(x.screen(), capitale.topLeft(), avant, capitale.topLeft(), capitale.size());
                return change >= 3;
            },
            e2e::kWait, 150);
        QVERIFY2(change >= 3, "the capital's box did not change for France");
        clickAt(f.topLeft() + l->ficheRetour);
        QVERIFY2(waitGone(QStringLiteral("^Carte d'identité des Pays de l'Union européenne$")),
                 "the identity sheet did not close");
        QVERIFY(!x.waitFor(QStringLiteral("^Orbalis$"), e2e::kWait).isEmpty());
        QVERIFY(app.state() == QProcess::Running);
    }
};

ORBALIS_TEST_MAIN(TestMapsE2E)
#include "test_maps_e2e.moc"
