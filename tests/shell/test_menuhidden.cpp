// SPDX-License-Identifier: GPL-2.0-or-later
// The menu hidden while a screen is open lets go of what only serves to paint
// it (its window's buffer, its tiles drawn lit, its pictures) and, shown
// again, paints the very pixels it showed before. At a scale of 2, where the tiles are drawn
// ahead; the window's pixels are read back from the buffer it shows.
#include "app/Registre.h"
#include "controls/FXShape.h"
#include "controls/FXTimer.h"
#include "shell/Ecrans.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"
#include "support/TestMain.h"

#include <QBackingStore>
#include <QPixmap>
#include <QPointer>

namespace {
// What the screen opened from the menu saw of it as it was made, and the screen.
bool gLetGo = false;
QPointer<rt::Form> gScreen;

// What the window shows now: its buffer, every pixel of the screen's.
QImage shown(frmSommaire& menu)
{
    QCoreApplication::processEvents();
    QPaintDevice* buffer = menu.backingStore()->paintDevice();
    if (buffer->devType() == QInternal::Image)
        return static_cast<QImage*>(buffer)->copy();
    if (buffer->devType() == QInternal::Pixmap)
        return static_cast<QPixmap*>(buffer)->toImage();
    return {};
}
}

class TestMenuHidden : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Module1::Chemin = QStringLiteral(ORBALIS_DATA_DIR);
        Ecrans::inscrire(app::ecrans());
    }

    void shownAgainPaintsTheSamePixels()
    {
        frmSommaire& menu = rt::frm<frmSommaire>();
        menu.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(menu.devicePixelRatioF() >= 1.5);
        menu.Timer1->setEnabled(false);  // no light at random
        FXShape& tiles = *menu.FXShape1;
        QVERIFY(QTest::qWaitFor([&] { return tiles.litAheadFinished(); }, 20000));

        // A tile lit plainly, then another glowing, as the pointer leaves it
        // lit when it opens a screen.
        const auto light = [&](int spot, rt::Long effect) {
            tiles.setHotSpotLit(spot);
            tiles.setHotSpotEffect(effect);
            return shown(menu);
        };
        const QImage plain = light(5, FXShape::HotSpotEffectPlain);
        const QImage glowing = light(3, FXShape::HotSpotEffectGlow);
        QVERIFY(plain != glowing);
        QCOMPARE(glowing.size(), menu.size() * menu.devicePixelRatioF());

        // With no screen to paint over it, the buffer goes within half a second.
        menu.Hide();
        QVERIFY2(
            QTest::qWaitFor(
                [&] { return menu.backingStore()->size().width() * menu.backingStore()->size().height() <= 1; }, 5000),
            "the hidden menu kept its window's buffer");
        QCOMPARE(tiles.litSpotsReadyAhead(), 0);
        QVERIFY2(menu.picture().isNull() && tiles.Picture().isNull(), "the hidden menu kept its pictures");

        menu.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(QTest::qWaitFor([&] { return menu.backingStore()->size() == menu.size(); }, 5000));
        // The tile still lit, kept; the other drawn again when it lights.
        QVERIFY(shown(menu) == glowing);
        QVERIFY(light(5, FXShape::HotSpotEffectPlain) == plain);
        QVERIFY(light(3, FXShape::HotSpotEffectGlow) == glowing);
        delete rt::formSlot<frmSommaire>().data();
    }

    // A tile opens its screen: the menu lets go of its pictures and buffer
    // before the screen is made, and shows nothing meanwhile (what it showed
    // stays on the screen); back from the screen, it shows what it showed.
    void letGoBeforeTheScreenIsMade()
    {
        frmSommaire& menu = rt::frm<frmSommaire>();
        menu.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.Timer1->setEnabled(false);
        FXShape& tiles = *menu.FXShape1;
        QVERIFY(QTest::qWaitFor([&] { return tiles.litAheadFinished(); }, 20000));
        tiles.setHotSpotLit(2);
        tiles.setHotSpotEffect(FXShape::HotSpotEffectGlow);
        const QImage before = shown(menu);

        gLetGo = false;
        Ecrans::remplacerEcran(2, [] {
            frmSommaire& m = rt::frm<frmSommaire>();
            gLetGo = m.picture().isNull() && m.FXShape1->Picture().isNull() && !m.updatesEnabled() &&
                     m.backingStore()->size().width() * m.backingStore()->size().height() <= 1;
            gScreen = new rt::Form;
            gScreen->setClientSize(64, 48);
            gScreen->Show();
        });
        const bool& letGo = gLetGo;
        QPointer<rt::Form>& screen = gScreen;
        QTest::mouseClick(&tiles, Qt::LeftButton, {}, tiles.hotSpotCentre(2).toPoint());
        QVERIFY2(letGo, "the menu held its pictures or buffer while the screen was made");
        QVERIFY(screen);
        QTRY_VERIFY(!menu.isVisible());

        menu.Show();
        screen->Unload();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(QTest::qWaitFor([&] { return menu.backingStore()->size() == menu.size(); }, 5000));
        QVERIFY(!menu.picture().isNull() && !tiles.Picture().isNull());
        QVERIFY(shown(menu) == before);
        Ecrans::remplacerEcran(2, nullptr);
        delete rt::formSlot<frmSommaire>().data();
    }
};

ORBALIS_TEST_MAIN(TestMenuHidden)
#include "test_menuhidden.moc"
