// SPDX-License-Identifier: GPL-2.0-or-later
// The two maps of Europe and the state's map window, driven through the
// controls' real mouse events on the program's data folder. Where a state
// lies is taken from the generator's list of capitals, and which map it must
// open from the state's name in the hot-spot file, not from the screens' tables.
#include "controls/FXShape.h"
#include "controls/HotSpotMap.h"
#include "maps/CarteEurope.h"
#include "maps/Placement.h"
#include "maps/frmCarte.h"
#include "runtime/DisplayScale.h"
#include "runtime/Files.h"
#include "runtime/MsgBox.h"
#include "shell/Module1.h"
#include "shell/Module2.h"
#include "shell/frmSommaire.h"
#include "support/Mouse.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

using namespace Module1;

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);

using testsupport::click;
using testsupport::mouse;
using testsupport::moveTo;
using testsupport::press;
using testsupport::release;

// Each state's capital in the layer's pixels, by hot spot.
QList<QPointF> capitales(const QString& carte)
{
    QFile f(kData + QStringLiteral("/../content/geo/capitals-") + carte + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QPointF> out(15);
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> t = line.simplified().split(' ');
        if (t.size() < 4 || line.startsWith('#'))
            continue;
        out[t[0].toInt()] = QPointF(t[t.size() - 2].toDouble(), t[t.size() - 1].toDouble());
    }
    return out;
}

enum class Quelle { Physique, Politique };

CarteEurope& ouvrir(Quelle q)
{
    CarteEurope& f = q == Quelle::Physique ? static_cast<CarteEurope&>(rt::frm<frmCrtPhysique>())
                                           : static_cast<CarteEurope&>(rt::frm<frmCrtPolitique>());
    f.Show();
    return f;
}

QString nomDe(Quelle q) { return q == Quelle::Physique ? QStringLiteral("physique") : QStringLiteral("politique"); }

// A map screen and the menu as they lie on a monitor of `moniteur` pixels
// whose panels take `panneaux`: at the scale the program takes there, in its
// pixels, both centred on the free area as they open.
struct Disposition {
    QRect ecran;
    QSize taille{640, 480};
    QRect voisin;
    maps::Cibles tout;  // what the map screen and the menu give to click
    // Which state, which tile answers at each pixel of the two layers (-1
    // none), read from the layers pixel by pixel.
    std::vector<int> etats, tuiles;
    QRect calqueCarte, calqueMenu, retour;

    Disposition(CarteEurope& carte, QSize moniteur, QMargins panneaux)
    {
        const QRect libre = QRect(QPoint(0, 0), moniteur).marginsRemoved(panneaux);
        const double s = rt::displayscale::chooseScale(libre.size());
        ecran = QRect(QPoint(qRound(libre.x() / s), qRound(libre.y() / s)), (QSizeF(libre.size()) / s).toSize());
        voisin = QRect(ecran.topLeft() + QPoint((ecran.width() - 640) / 2, (ecran.height() - 480) / 2), taille);
        const frmSommaire& menu = rt::frm<frmSommaire>();
        for (const QWidget* f : {static_cast<const QWidget*>(&carte), static_cast<const QWidget*>(&menu)})
            for (const QRegion& r : maps::cibles(f))
                tout.push_back(r.translated(voisin.topLeft()));
        calqueCarte = lire(carte.FXShape1, etats);
        calqueMenu = lire(menu.FXShape1, tuiles);
        retour = carte.FXShape2->geometry().translated(voisin.topLeft());
    }

    QRect lire(const FXShape* calque, std::vector<int>& out) const
    {
        const QRect r = calque->geometry().translated(voisin.topLeft());
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                out.push_back(calque->hotSpotAt(QPointF(x + 0.5, y + 0.5)));
        return r;
    }

    struct Reste {
        int etats = 0;  // states of which some part shows beside the window
        int tuiles = 0;
        bool retour = false;  // the return button shows whole
    };

    static int visibles(const std::vector<int>& spots, const QRect& calque, const QRect& fenetre)
    {
        std::vector<bool> vu(15, false);
        for (int y = 0; y < calque.height(); ++y)
            for (int x = 0; x < calque.width(); ++x) {
                const int s = spots[std::size_t(y) * std::size_t(calque.width()) + std::size_t(x)];
                if (s >= 0 && !fenetre.contains(calque.topLeft() + QPoint(x, y)))
                    vu[std::size_t(s)] = true;
            }
        return int(std::count(vu.begin(), vu.end(), true));
    }

    Reste reste(QPoint at) const
    {
        const QRect fenetre(at, taille);
        return {visibles(etats, calqueCarte, fenetre), visibles(tuiles, calqueMenu, fenetre),
                !fenetre.intersects(retour)};
    }
};
}

class TestCartes : public QObject {
    Q_OBJECT
    QList<int> sons;

    void fermerTout()
    {
        if (rt::isLoaded<frmCarte>())
            delete rt::formSlot<frmCarte>().data();
        if (rt::isLoaded<frmCrtPhysique>())
            delete rt::formSlot<frmCrtPhysique>().data();
        if (rt::isLoaded<frmCrtPolitique>())
            delete rt::formSlot<frmCrtPolitique>().data();
    }

private Q_SLOTS:
    void initTestCase()
    {
        Chemin = kData;
        rt::frm<frmSommaire>();  // fills the sound bank
        setSonObserver([this](int n) { sons.append(n); });
        QCOMPARE(capitales(QStringLiteral("physique")).size(), 15);
    }

    void init() { sons.clear(); }

    void cleanup()
    {
        rt::setMsgBoxResponder({});
        rt::Application::instance()->clearEnded();
        Chemin = kData;
        fermerTout();
        QApplication::processEvents();
    }

    void opensWithTheMapAndItsLayer_data()
    {
        QTest::addColumn<Quelle>("quelle");
        QTest::addColumn<QString>("carte");
        QTest::addColumn<QRect>("calque");
        QTest::addColumn<QRect>("retour");
        QTest::newRow("physique") << Quelle::Physique << QStringLiteral("\\physique\\Europe physique.gif")
                                  << QRect(0, 0, 444, 480) << QRect(592, 439, 32, 30);
        QTest::newRow("politique") << Quelle::Politique << QStringLiteral("\\Politique\\Europe Drapeaux.gif")
                                   << QRect(-1, 0, 499, 480) << QRect(590, 438, 32, 30);
    }
    void opensWithTheMapAndItsLayer()
    {
        QFETCH(Quelle, quelle);
        QFETCH(QString, carte);
        QFETCH(QRect, calque);
        QFETCH(QRect, retour);
        CarteEurope& f = ouvrir(quelle);
        const QImage attendue = rt::loadPicture(Chemin + carte);
        QCOMPARE(f.size(), QSize(640, 480));
        QCOMPARE(f.picture(), attendue);
        QCOMPARE(f.FXShape3->Picture(), attendue);
        QVERIFY(f.FXShape3->isHidden());
        QVERIFY(f.FXShape1->isVisible());
        QVERIFY(f.FXShape2->isVisible());
        QCOMPARE(f.FXShape1->geometry(), calque);
        QCOMPARE(f.FXShape2->geometry(), retour);
        QCOMPARE(f.FXShape2->Caption(), QStringLiteral(">>"));
        QCOMPARE(f.FXShape1->hotSpotMap().count(), 15);
        QVERIFY(Module2::estAuPremierPlan(&f));
        QVERIFY(sons.isEmpty());
    }

    // Each state, found at its capital, lights itself and opens its own map:
    // the name in the hot-spot file says which one.
    void eachStateOpensItsOwnMap_data()
    {
        QTest::addColumn<Quelle>("quelle");
        QTest::newRow("physique") << Quelle::Physique;
        QTest::newRow("politique") << Quelle::Politique;
    }
    void eachStateOpensItsOwnMap()
    {
        QFETCH(Quelle, quelle);
        CarteEurope& f = ouvrir(quelle);
        const QList<QPointF> caps = capitales(nomDe(quelle));
        for (int h = 0; h < 15; ++h) {
            const QString etat = f.FXShape1->hotSpotMap().spot(h).name;
            moveTo(f.FXShape1, caps[h]);
            QCOMPARE(int(f.FXShape1->HotSpotLit()), h);
            click(f.FXShape1, caps[h]);
            QVERIFY(rt::isLoaded<frmCarte>());
            const QString fichier = f.config().dossier + etat + QLatin1Char(' ') + nomDe(quelle) + ".gif";
            QVERIFY2(rt::frm<frmCarte>().FXShape1->Picture() == rt::loadPicture(Chemin + fichier),
                     qPrintable(etat + QStringLiteral(" does not open ") + fichier));
        }
    }

    // Hot spot 1 of each map is another state: the table of the map decides.
    void hotSpotOneDiffersBetweenTheMaps()
    {
        CarteEurope& phys = ouvrir(Quelle::Physique);
        click(phys.FXShape1, capitales(QStringLiteral("physique"))[1]);
        QCOMPARE(rt::frm<frmCarte>().FXShape1->Picture(),
                 rt::loadPicture(Chemin + QStringLiteral("\\physique\\Luxembourg physique.gif")));
        CarteEurope& pol = ouvrir(Quelle::Politique);
        click(pol.FXShape1, capitales(QStringLiteral("politique"))[1]);
        QCOMPARE(rt::frm<frmCarte>().FXShape1->Picture(),
                 rt::loadPicture(Chemin + QStringLiteral("\\Politique\\Suède politique.gif")));
    }

    // Sound 2 once per newly lit state, at once on a neighbour; leaving the
    // states unlights in silence, and further moves outside change nothing.
    // A button held makes no difference.
    void hoverLightsEachNewStateWithSound2_data()
    {
        QTest::addColumn<Quelle>("quelle");
        QTest::addColumn<int>("boutons");
        QTest::newRow("physique") << Quelle::Physique << int(Qt::NoButton);
        QTest::newRow("politique") << Quelle::Politique << int(Qt::NoButton);
        QTest::newRow("physique, button held") << Quelle::Physique << int(Qt::LeftButton);
    }
    void hoverLightsEachNewStateWithSound2()
    {
        QFETCH(Quelle, quelle);
        QFETCH(int, boutons);
        const auto held = Qt::MouseButtons(boutons);
        CarteEurope& f = ouvrir(quelle);
        const controls::HotSpotMap& map = f.FXShape1->hotSpotMap();
        const QList<QPointF> caps = capitales(nomDe(quelle));
        int france = -1, belgique = -1;
        for (int h = 0; h < 15; ++h) {
            if (map.spot(h).name == QStringLiteral("France"))
                france = h;
            if (map.spot(h).name == QStringLiteral("Belgique"))
                belgique = h;
        }
        // The sea west of Brittany, inside the layer.
        const QPointF mer(30, 270);
        QCOMPARE(f.FXShape1->hotSpotAt(mer), -1);

        if (held != Qt::NoButton)
            press(f.FXShape1, mer);
        moveTo(f.FXShape1, caps[france], held);
        moveTo(f.FXShape1, caps[france] + QPointF(6, 12), held);
        QCOMPARE(int(f.FXShape1->HotSpotLit()), france);
        QCOMPARE(int(f.FXShape1->HotSpotEffect()), 20);
        QCOMPARE(sons, QList<int>{2});
        // Straight across the border: Brussels is a few pixels from France.
        moveTo(f.FXShape1, caps[belgique], held);
        QCOMPARE(int(f.FXShape1->HotSpotLit()), belgique);
        QCOMPARE(sons, (QList<int>{2, 2}));
        moveTo(f.FXShape1, mer, held);
        QCOMPARE(int(f.FXShape1->HotSpotLit()), CarteEurope::kAucun);
        QCOMPARE(int(f.FXShape1->HotSpotEffect()), 0);
        moveTo(f.FXShape1, mer + QPointF(0, 20), held);
        QCOMPARE(int(f.FXShape1->HotSpotLit()), CarteEurope::kAucun);
        QCOMPARE(sons, (QList<int>{2, 2}));
        // Back onto the same state after leaving: lit again, with its sound.
        moveTo(f.FXShape1, caps[belgique], held);
        QCOMPARE(sons, (QList<int>{2, 2, 2}));
        if (held != Qt::NoButton) {
            QVERIFY(f.FXShape1->ButtonDown());
            release(f.FXShape1, mer);
        }
    }

    void releaseOutsideEveryStateOpensNothing_data()
    {
        QTest::addColumn<QPointF>("pressAt");
        QTest::addColumn<QPointF>("releaseAt");
        QTest::newRow("at sea") << QPointF(30, 270) << QPointF(30, 270);
        QTest::newRow("pressed on France, released at sea") << QPointF(175, 294) << QPointF(30, 270);
        QTest::newRow("pressed on France, released off the layer") << QPointF(175, 294) << QPointF(520, 300);
    }
    void releaseOutsideEveryStateOpensNothing()
    {
        QFETCH(QPointF, pressAt);
        QFETCH(QPointF, releaseAt);
        CarteEurope& f = ouvrir(Quelle::Physique);
        press(f.FXShape1, pressAt);
        release(f.FXShape1, releaseAt);
        QVERIFY(!rt::isLoaded<frmCarte>());
        QCOMPARE(rt::Form::activeForm(), &f);
    }

    // France then Italie: one window, showing Italie; the map stays usable
    // and the window stays above it.
    void aSecondStateReplacesThePicture()
    {
        CarteEurope& f = ouvrir(Quelle::Politique);
        const QList<QPointF> caps = capitales(QStringLiteral("politique"));
        click(f.FXShape1, caps[0]);
        QPointer<frmCarte> premiere(&rt::frm<frmCarte>());
        QVERIFY(premiere->isVisible());
        QCOMPARE(premiere->size(), QSize(640, 480));
        QVERIFY(Module2::estAuPremierPlan(premiere));
        moveTo(f.FXShape1, caps[10]);
        QCOMPARE(int(f.FXShape1->HotSpotLit()), 10);
        click(f.FXShape1, caps[10]);
        QCOMPARE(&rt::frm<frmCarte>(), premiere.data());
        QCOMPARE(premiere->FXShape1->Picture(),
                 rt::loadPicture(Chemin + QStringLiteral("\\Politique\\Italie politique.gif")));
        int fenetres = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            fenetres += qobject_cast<frmCarte*>(w) && w->isVisible();
        QCOMPARE(fenetres, 1);
        // A click on its picture closes it.
        click(premiere->FXShape1, QPointF(320, 240));
        QVERIFY(!rt::isLoaded<frmCarte>());
        QVERIFY(!premiere || !premiere->isVisible());
    }

    // ">>": pressed look after pending events ran, released look, then sound 4,
    // the menu and the map unloaded; the state's map stays open over the menu.
    void returnLeavesTheStateMapOpen()
    {
        CarteEurope& f = ouvrir(Quelle::Physique);
        QPointer<CarteEurope> carte(&f);
        click(f.FXShape1, capitales(QStringLiteral("physique"))[8]);
        rt::Integer lookApresEvenements = -1;
        // Pending events run before the look changes: a posted event is seen
        // while the look is still the raised one.
        QMetaObject::invokeMethod(
            this, [&] { lookApresEvenements = f.FXShape2->ButtonLook(); }, Qt::QueuedConnection);
        sons.clear();
        press(f.FXShape2, QPointF(16, 15));
        QCOMPARE(int(lookApresEvenements), 0);
        QCOMPARE(int(f.FXShape2->ButtonLook()), 1);
        release(f.FXShape2, QPointF(16, 15));
        QCOMPARE(sons, QList<int>{4});
        QVERIFY(rt::frm<frmSommaire>().isVisible());
        QVERIFY(!carte || carte->isUnloaded());
        QVERIFY(!rt::isLoaded<frmCrtPhysique>());
        QVERIFY(rt::isLoaded<frmCarte>());
        QVERIFY(rt::frm<frmCarte>().isVisible());
        QTRY_VERIFY(!carte);
        // The next visit starts afresh.
        CarteEurope& encore = ouvrir(Quelle::Physique);
        QCOMPARE(int(encore.FXShape1->HotSpotLit()), -1);
        QVERIFY(rt::frm<frmCarte>().isVisible());
        rt::frm<frmSommaire>().Hide();
    }

    void releasedOffTheReturnButtonStaysOnTheMap()
    {
        CarteEurope& f = ouvrir(Quelle::Politique);
        press(f.FXShape2, QPointF(16, 15));
        release(f.FXShape2, QPointF(-60, -60));
        QCOMPARE(int(f.FXShape2->ButtonLook()), 0);
        QVERIFY(sons.isEmpty());
        QVERIFY(rt::isLoaded<frmCrtPolitique>());
        QVERIFY(f.isVisible());
    }

    // The state's map opens beside the screen it comes from, on a side with
    // room for all of it; with no such side, in the corner that covers the
    // least of that screen (and of the menu, centred at the same place).
    void theStateMapOpensBesideItsScreen_data()
    {
        QTest::addColumn<QRect>("ecran");
        QTest::addColumn<QRect>("voisin");
        QTest::addColumn<QPoint>("attendu");
        const QRect large(0, 0, 1920, 1080);
        QTest::newRow("room on the right, just") << large << QRect(640, 300, 640, 480) << QPoint(1280, 300);
        QTest::newRow("room on the left only") << large << QRect(1200, 100, 640, 480) << QPoint(560, 100);
        QTest::newRow("beside, kept on the screen") << large << QRect(100, 700, 640, 380) << QPoint(740, 600);
        QTest::newRow("room below only") << QRect(0, 0, 1024, 1400) << QRect(192, 100, 640, 480) << QPoint(192, 580);
        QTest::newRow("room above only") << QRect(0, 0, 1024, 1400) << QRect(192, 900, 640, 480) << QPoint(192, 420);
        QTest::newRow("no room, centred: top right")
            << QRect(0, 0, 1024, 768) << QRect(192, 144, 640, 480) << QPoint(384, 0);
        QTest::newRow("no room, more below") << QRect(0, 0, 1024, 768) << QRect(100, 10, 640, 480) << QPoint(384, 288);
        QTest::newRow("no room, more on the left")
            << QRect(0, 0, 1024, 768) << QRect(300, 144, 640, 480) << QPoint(0, 0);
        QTest::newRow("a screen that does not start at 0")
            << QRect(1920, 0, 1280, 1024) << QRect(1920 + 320, 272, 640, 480) << QPoint(1920 + 640, 0);
    }

    void theStateMapOpensBesideItsScreen()
    {
        QFETCH(QRect, ecran);
        QFETCH(QRect, voisin);
        QFETCH(QPoint, attendu);
        const QSize taille(640, 480);
        const QPoint at = maps::positionACote(taille, voisin, ecran);
        QCOMPARE(at, attendu);
        QVERIFY(ecran.contains(QRect(at, taille)));
    }

    // What a child can click is read from the screens themselves: each state
    // or tile exactly the pixels its layer answers to, each button its place;
    // the menu answers as well while it is hidden behind a screen.
    void theClickableThingsAreTheLayersSpotsAndTheButtons()
    {
        CarteEurope& carte = ouvrir(Quelle::Politique);
        frmSommaire& menu = rt::frm<frmSommaire>();
        QVERIFY(!menu.isVisible());
        for (auto [ecran, calque, boutons] :
             {std::tuple<QWidget*, FXShape*, QList<QWidget*>>{&carte, carte.FXShape1, {carte.FXShape2}},
              {&menu, menu.FXShape1, {menu.FXShape2, menu.FXShape3}}}) {
            const maps::Cibles c = maps::cibles(ecran);
            const int n = calque->hotSpotMap().count();
            QCOMPARE(int(c.size()), n + int(boutons.size()));
            // Which region holds each spot, found by one of its pixels.
            std::vector<int> region(std::size_t(n), -1);
            QList<QRect> restes;
            long long aires = 0;
            for (int k = 0; k < int(c.size()); ++k) {
                const QPoint un = c[std::size_t(k)].begin()->topLeft() - calque->pos();
                const int spot = calque->hotSpotAt(QPointF(un) + QPointF(0.5, 0.5));
                if (spot < 0) {
                    QCOMPARE(c[std::size_t(k)].rectCount(), 1);
                    restes.append(c[std::size_t(k)].boundingRect());
                    continue;
                }
                QCOMPARE(region[std::size_t(spot)], -1);
                region[std::size_t(spot)] = k;
                for (const QRect& q : c[std::size_t(k)])
                    aires += (long long)q.width() * q.height();
            }
            QVERIFY(std::count(region.begin(), region.end(), -1) == 0);
            // Every pixel of a spot lies in its region, and the regions hold
            // no other pixel: as many pixels in them as in the spots.
            long long pixels = 0;
            for (int y = 0; y < calque->height(); ++y)
                for (int x = 0; x < calque->width(); ++x) {
                    const int spot = calque->hotSpotAt(QPointF(x + 0.5, y + 0.5));
                    const QPoint p = calque->pos() + QPoint(x, y);
                    if (spot < 0 || !ecran->rect().contains(p))
                        continue;
                    ++pixels;
                    if (!c[std::size_t(region[std::size_t(spot)])].contains(p))
                        QFAIL(qPrintable(QStringLiteral("spot %1 at %2,%3").arg(spot).arg(x).arg(y)));
                }
            QCOMPARE(aires, pixels);
            for (QWidget* b : boutons)
                QVERIFY2(restes.contains(b->geometry()), qPrintable(b->accessibleName()));
        }
    }

    // Where no side of the screen has room, the state's map goes where it
    // hides the least of what the child still has to click: the other
    // states, the return button, and the menu's tiles it stays above once
    // the child has gone back. The table gives the screen (its pixels, and
    // what its panels take), where the map lands in the program's pixels at
    // the scale that screen gets, and what stays clickable: states and tiles
    // of which some part shows, counted from their layers, and whether the
    // return button shows whole.
    void theStateMapHidesAsLittleAsItCan_data()
    {
        QTest::addColumn<Quelle>("quelle");
        QTest::addColumn<QSize>("moniteur");
        QTest::addColumn<QMargins>("panneaux");
        QTest::addColumn<QPoint>("attendu");
        QTest::addColumn<int>("etats");
        QTest::addColumn<int>("tuiles");
        QTest::addColumn<bool>("retour");
        for (Quelle q : {Quelle::Physique, Quelle::Politique}) {
            const QByteArray m = nomDe(q).toLatin1() + ", ";
            auto ligne = [&](const char* nom) -> QTestData& { return QTest::newRow((m + nom).constData()) << q; };
            ligne("1024x768") << QSize(1024, 768) << QMargins() << QPoint(384, 0) << 9 << 6 << true;
            ligne("800x600") << QSize(800, 600) << QMargins() << QPoint(160, 0) << 5 << 4 << true;
            // At 1.5, 853 by 683: one row more below the screen than above.
            ligne("1280x1024") << QSize(1280, 1024) << QMargins() << QPoint(213, 0) << 7 << 4 << true;
            ligne("1920x1080 at 2") << QSize(1920, 1080) << QMargins() << QPoint(320, 0) << 7 << 3 << false;
            ligne("1024x768, panel below")
                << QSize(1024, 768) << QMargins(0, 0, 0, 27) << QPoint(384, 0) << 9 << 6 << true;
            ligne("1366x768, panel above")
                << QSize(1366, 768) << QMargins(0, 28, 0, 0) << QPoint(726, 28) << 15 << 10 << true;
            ligne("1024x768, dock on the left")
                << QSize(1024, 768) << QMargins(48, 0, 0, 0) << QPoint(384, 0) << 7 << 6 << true;
            ligne("1600x900 at 1.5, panel below")
                << QSize(1600, 900) << QMargins(0, 0, 0, 40) << QPoint(427, 0) << 11 << 3 << true;
        }
    }

    void theStateMapHidesAsLittleAsItCan()
    {
        QFETCH(Quelle, quelle);
        QFETCH(QSize, moniteur);
        QFETCH(QMargins, panneaux);
        QFETCH(QPoint, attendu);
        QFETCH(int, etats);
        QFETCH(int, tuiles);
        QFETCH(bool, retour);
        const Disposition d(ouvrir(quelle), moniteur, panneaux);
        const QPoint at = maps::positionACote(d.taille, d.voisin, d.ecran, d.tout);
        QVERIFY(d.ecran.contains(QRect(at, d.taille)));
        QCOMPARE(at, attendu);
        const Disposition::Reste reste = d.reste(at);
        QCOMPARE(reste.etats, etats);
        QCOMPARE(reste.tuiles, tuiles);
        QCOMPARE(reste.retour, retour);
        // The corner on the roomier sides, where it used to go: never less
        // hidden there, and more where the two differ.
        const QPoint coin = maps::positionACote(d.taille, d.voisin, d.ecran);
        const double ici = maps::couverture(d.tout, QRect(at, d.taille));
        const double la = maps::couverture(d.tout, QRect(coin, d.taille));
        QVERIFY2(ici <= la, qPrintable(QStringLiteral("%1 > %2").arg(ici).arg(la)));
        if (coin != at)
            QVERIFY2(ici < la, qPrintable(QStringLiteral("%1 at the corner too").arg(ici)));
    }

    // On a 1024 by 768 screen the map cannot lie beside its screen, and it
    // hides half of it wherever it goes: nowhere on the screen does it leave
    // more states to click than where it goes.
    void atTheUsualSizeNoPlaceLeavesMoreStates_data()
    {
        QTest::addColumn<Quelle>("quelle");
        QTest::newRow("physique") << Quelle::Physique;
        QTest::newRow("politique") << Quelle::Politique;
    }

    void atTheUsualSizeNoPlaceLeavesMoreStates()
    {
        QFETCH(Quelle, quelle);
        const Disposition d(ouvrir(quelle), QSize(1024, 768), QMargins());
        const QPoint at = maps::positionACote(d.taille, d.voisin, d.ecran, d.tout);
        const int ici = d.reste(at).etats;
        QVERIFY(ici >= 9);
        // Every 16 pixels, and the far edges.
        auto pas = [](int bas, int haut) {
            QList<int> out;
            for (int v = bas; v < haut; v += 16)
                out.append(v);
            out.append(haut);
            return out;
        };
        int mieux = 0;
        QPoint ou;
        for (int y : pas(d.ecran.top(), d.ecran.bottom() + 1 - d.taille.height()))
            for (int x : pas(d.ecran.left(), d.ecran.right() + 1 - d.taille.width()))
                if (const int n = d.reste(QPoint(x, y)).etats; n > mieux) {
                    mieux = n;
                    ou = QPoint(x, y);
                }
        QVERIFY2(ici >= mieux, qPrintable(QStringLiteral("%1 states at %2,%3").arg(mieux).arg(ou.x()).arg(ou.y())));
    }

    // A modal box must not be hidden by the state's map, which cannot be
    // clicked away while the box waits: the map steps aside and comes back.
    void theStateMapStepsAsideForAModalBox()
    {
        CarteEurope& f = ouvrir(Quelle::Physique);
        click(f.FXShape1, capitales(QStringLiteral("physique"))[0]);
        frmCarte& carte = rt::frm<frmCarte>();
        QVERIFY(carte.isVisible());
        QDialog boite;
        boite.setWindowModality(Qt::ApplicationModal);
        boite.show();
        QVERIFY(!carte.isVisible());
        boite.hide();
        QTRY_VERIFY(carte.isVisible());
        QVERIFY(!carte.estEcarte());
        QCOMPARE(carte.FXShape1->Picture(),
                 rt::loadPicture(Chemin + QStringLiteral("\\physique\\France physique.gif")));
        // Coming back takes the activation from no window.
        QCOMPARE(rt::Form::activeForm(), static_cast<rt::Form*>(&carte));
    }

    // A missing country map is a run-time error: the program says so and ends.
    void aMissingCountryMapEndsTheProgram()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir().mkpath(dir.path() + QStringLiteral("/physique"));
        QDir().mkpath(dir.path() + QStringLiteral("/Hspot"));
        QVERIFY(QFile::copy(kData + QStringLiteral("/physique/Europe physique.gif"),
                            dir.path() + QStringLiteral("/physique/Europe physique.gif")));
        QVERIFY(QFile::copy(kData + QStringLiteral("/Hspot/hsphysique.hsp"),
                            dir.path() + QStringLiteral("/Hspot/hsphysique.hsp")));
        Chemin = dir.path();
        QString message;
        rt::setMsgBoxResponder([&](const rt::MsgBoxRequest& r) {
            message = r.prompt;
            return int(rt::vbOK);
        });
        CarteEurope& f = ouvrir(Quelle::Physique);
        click(f.FXShape1, capitales(QStringLiteral("physique"))[9]);
        QCOMPARE(rt::Application::instance()->endedStatus(), std::optional<int>(1));
        QVERIFY2(message.contains(QStringLiteral("Grèce physique.gif")), qPrintable(message));
    }
};

ORBALIS_TEST_MAIN(TestCartes)
#include "test_cartes.moc"
