// SPDX-License-Identifier: GPL-2.0-or-later
// The menu hidden while a screen is open lets go of what only serves to paint
// it (its window's buffer, its tiles drawn lit) and, shown again, paints the
// very pixels it showed before. At a scale of 2, where the tiles are drawn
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

namespace {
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

        menu.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(QTest::qWaitFor([&] { return menu.backingStore()->size() == menu.size(); }, 5000));
        // The tile still lit, kept; the other drawn again when it lights.
        QVERIFY(shown(menu) == glowing);
        QVERIFY(light(5, FXShape::HotSpotEffectPlain) == plain);
        QVERIFY(light(3, FXShape::HotSpotEffectGlow) == glowing);
        delete rt::formSlot<frmSommaire>().data();
    }
};

ORBALIS_TEST_MAIN(TestMenuHidden)
#include "test_menuhidden.moc"
