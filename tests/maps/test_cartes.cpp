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
#include <functional>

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
