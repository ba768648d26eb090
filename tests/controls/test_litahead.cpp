// SPDX-License-Identifier: GPL-2.0-or-later
// Lit spots drawn ahead on their thread are the very pictures a first light
// draws at once: for the menu with and without its lit picture, a country
// map and the school, both effects, every spot; also when the layer lights a
// spot before the thread has come to it, changes size meanwhile, or goes.
// Run at the scales of 1 (nothing drawn ahead), 1.5 and 4 (test_litahead.cmake).
#include "controls/FXShape.h"
#include "controls/HotSpotMap.h"
#include "runtime/Files.h"
#include "support/TestMain.h"

#include <memory>

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);
const std::vector<rt::Long> kEffects{FXShape::HotSpotEffectPlain, FXShape::HotSpotEffectGlow};

QImage rendered(FXShape& layer)
{
    const double dpr = layer.devicePixelRatioF();
    QImage target((QSizeF(layer.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(dpr);
    target.fill(Qt::transparent);
    layer.render(&target);
    return target;
}

struct Layer {
    FXShape shape;
    Layer(const QString& map, const QString& picture, QSize size, bool ahead)
    {
        shape.setHotSpotFile(kData + map);
        shape.resize(size.isEmpty() ? shape.hotSpotMap().size() : size);
        if (!picture.isEmpty())
            shape.setPicture(rt::loadPicture(kData + picture));
        if (ahead)
            shape.setLitAhead(kEffects);
    }
    int count() const { return shape.hotSpotMap().count(); }
    QImage lit(int spot, rt::Long effect)
    {
        shape.setHotSpotLit(rt::Integer(spot));
        shape.setHotSpotEffect(effect);
        return rendered(shape);
    }
    void firstPaint()
    {
        shape.setHotSpotLit(rt::Integer(count()));  // nothing lit, as the menu starts
        rendered(shape);
    }
};

bool drawsAhead(const FXShape& shape) { return shape.devicePixelRatioF() >= 1.5; }
}

class TestLitAhead : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qInfo("scale %g", FXShape().devicePixelRatioF()); }

    void drawnAheadIsWhatAFirstLightDraws_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("menu") << QStringLiteral("/Hspot/Hspot.HSP") << QStringLiteral("/Sommaire/sommaire2.gif")
                              << QSize(415, 390);
        QTest::newRow("menu, veil and rim") << QStringLiteral("/Hspot/Hspot.HSP") << QString() << QSize(415, 390);
        QTest::newRow("physical map") << QStringLiteral("/Hspot/hsphysique.hsp") << QString() << QSize(640, 480);
        QTest::newRow("school") << QStringLiteral("/Hspot/Hspotecole.hsp") << QStringLiteral("/Ecole/HEcole.gif")
                                << QSize();
    }
    void drawnAheadIsWhatAFirstLightDraws()
    {
        QFETCH(QString, map);
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        Layer ahead(map, picture, size, true);
        Layer atOnce(map, picture, size, false);
        ahead.firstPaint();
        QTRY_VERIFY_WITH_TIMEOUT(ahead.shape.litAheadFinished(), 60000);
        const int all = int(kEffects.size()) * ahead.count();
        QCOMPARE(ahead.shape.litSpotsReadyAhead(), drawsAhead(ahead.shape) ? all : 0);
        int ready = ahead.shape.litSpotsReadyAhead();
        for (rt::Long effect : kEffects)
            for (int spot = 0; spot < ahead.count(); ++spot) {
                const QImage a = ahead.lit(spot, effect);
                const QImage b = atOnce.lit(spot, effect);
                QVERIFY2(a == b, qPrintable(QStringLiteral("spot %1, effect %2").arg(spot).arg(effect)));
                // It was the one drawn ahead that was lit, not one drawn anew.
                if (drawsAhead(ahead.shape))
                    QCOMPARE(ahead.shape.litSpotsReadyAhead(), --ready);
                // Lit again: the same picture, copied.
                QVERIFY(ahead.lit(spot, effect) == a);
            }
        QCOMPARE(ahead.shape.litSpotsReadyAhead(), 0);
    }

    // The pointer, or the menu's random lighting, gets to a tile before the
    // thread does (the last glowing spot), or while it draws (the first).
    void lightingBeforeTheThreadComesToIt()
    {
        Layer ahead(QStringLiteral("/Hspot/Hspot.HSP"), QStringLiteral("/Sommaire/sommaire2.gif"), {415, 390}, true);
        Layer atOnce(QStringLiteral("/Hspot/Hspot.HSP"), QStringLiteral("/Sommaire/sommaire2.gif"), {415, 390}, false);
        ahead.firstPaint();
        const int last = ahead.count() - 1;
        QVERIFY(ahead.lit(last, FXShape::HotSpotEffectGlow) == atOnce.lit(last, FXShape::HotSpotEffectGlow));
        QVERIFY(ahead.lit(0, FXShape::HotSpotEffectPlain) == atOnce.lit(0, FXShape::HotSpotEffectPlain));
        QTRY_VERIFY_WITH_TIMEOUT(ahead.shape.litAheadFinished(), 60000);
        // The two taken are not waiting any more; the rest are.
        QCOMPARE(ahead.shape.litSpotsReadyAhead(), drawsAhead(ahead.shape) ? 2 * ahead.count() - 2 : 0);
        for (int spot : {0, last, 1})
            for (rt::Long effect : kEffects)
                QVERIFY(ahead.lit(spot, effect) == atOnce.lit(spot, effect));
    }

    // A new size, or a new picture, while the thread draws for the old one:
    // nothing drawn for the old one is lit, and the new one is drawn ahead.
    void aChangeDropsWhatWasDrawnForTheOld_data()
    {
        QTest::addColumn<bool>("newPicture");
        QTest::newRow("size") << false;
        QTest::newRow("picture") << true;
    }
    void aChangeDropsWhatWasDrawnForTheOld()
    {
        QFETCH(bool, newPicture);
        Layer ahead(QStringLiteral("/Hspot/Hspot.HSP"), QStringLiteral("/Sommaire/sommaire2.gif"), {415, 390}, true);
        Layer atOnce(QStringLiteral("/Hspot/Hspot.HSP"), QStringLiteral("/Sommaire/sommaire2.gif"), {415, 390}, false);
        ahead.firstPaint();
        if (newPicture) {
            QImage other = ahead.shape.Picture().copy();
            other.fill(QColor(0x20, 0x90, 0x40));
            ahead.shape.setPicture(other);
            atOnce.shape.setPicture(other);
        } else {
            ahead.shape.resize(300, 280);
            atOnce.shape.resize(300, 280);
        }
        ahead.firstPaint();
        QTRY_VERIFY_WITH_TIMEOUT(ahead.shape.litAheadFinished(), 60000);
        QCOMPARE(ahead.shape.litSpotsReadyAhead(), drawsAhead(ahead.shape) ? 2 * ahead.count() : 0);
        for (int spot = 0; spot < ahead.count(); ++spot)
            QVERIFY2(ahead.lit(spot, FXShape::HotSpotEffectGlow) == atOnce.lit(spot, FXShape::HotSpotEffectGlow),
                     qPrintable(QString::number(spot)));
    }

    // Asked again for the same effects, a layer keeps what it has drawn;
    // for others, it draws them anew.
    void askedAgain()
    {
        Layer ahead(QStringLiteral("/Hspot/Hspot.HSP"), QString(), {415, 390}, true);
        ahead.firstPaint();
        QTRY_VERIFY_WITH_TIMEOUT(ahead.shape.litAheadFinished(), 60000);
        const int all = drawsAhead(ahead.shape) ? 2 * ahead.count() : 0;
        ahead.shape.setLitAhead(kEffects);
        ahead.firstPaint();
        QCOMPARE(ahead.shape.litSpotsReadyAhead(), all);
        ahead.shape.setLitAhead({FXShape::HotSpotEffectGlow});
        ahead.firstPaint();
        QTRY_VERIFY_WITH_TIMEOUT(ahead.shape.litAheadFinished(), 60000);
        QCOMPARE(ahead.shape.litSpotsReadyAhead(), all / 2);
    }

    // Layers that go while their spots are being drawn leave the thread free
    // for the next one.
    void aLayerGoneWhileDrawing()
    {
        for (int i = 0; i < 3; ++i) {
            auto gone =
                std::make_unique<Layer>(QStringLiteral("/Hspot/hsphysique.hsp"), QString(), QSize(640, 480), true);
            gone->firstPaint();
            gone.reset();
        }
        Layer ahead(QStringLiteral("/Hspot/Hspot.HSP"), QString(), {415, 390}, true);
        ahead.firstPaint();
        QTRY_VERIFY_WITH_TIMEOUT(ahead.shape.litAheadFinished(), 60000);
        QCOMPARE(ahead.shape.litSpotsReadyAhead(), drawsAhead(ahead.shape) ? 2 * ahead.count() : 0);
    }
};

ORBALIS_TEST_MAIN(TestLitAhead)
#include "test_litahead.moc"
