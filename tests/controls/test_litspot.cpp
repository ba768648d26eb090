// SPDX-License-Identifier: GPL-2.0-or-later
// The lit spot's mask agrees with the hit test: what a click finds inside a
// spot is what lights, for plain, concave, self-crossing and jagged outlines.
#include "controls/HotSpotMap.h"
#include "controls/LitSpot.h"
#include "support/TestMain.h"

#include <QRandomGenerator>

class TestLitSpot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void maskAgreesWithTheHitTest_data()
    {
        QTest::addColumn<QByteArray>("spot");
        QTest::addColumn<double>("scale");  // layer pixels to widget pixels
        QTest::newRow("square") << QByteArray("poly 10,10 50,10 50,50 10,50\n") << 1.0;
        QTest::newRow("U, concave") << QByteArray("poly 10,10 20,10 20,40 40,40 40,10 50,10 50,50 10,50\n") << 1.0;
        QTest::newRow("star crossing itself") << QByteArray("poly 30,2 47,55 2,22 58,22 13,55\n") << 1.0;
        QTest::newRow("overlapping islands")
            << QByteArray("poly 5,5 35,5 35,35 5,35\npoly 25,25 55,25 55,55 25,55\n") << 1.0;
        QByteArray comb = "poly";
        for (int i = 0; i < 120; ++i)
            comb += ' ' + QByteArray::number(5 + i / 2.0) + ',' + QByteArray::number(i % 2 ? 5 : 55);
        QTest::newRow("comb of 120 teeth") << comb + '\n' << 1.0;
        QTest::newRow("scaled by 1.5") << QByteArray("poly 30,2 47,55 2,22 58,22 13,55\n") << 1.5;
    }
    void maskAgreesWithTheHitTest()
    {
        QFETCH(QByteArray, spot);
        QFETCH(double, scale);
        controls::HotSpotMap map;
        QString error;
        QVERIFY2(map.parse("hotspots 1\nsize 60 60\nspot 0\n" + spot, &error), qPrintable(error));
        const QTransform toWidget = QTransform::fromScale(scale, scale);
        const QRect area(0, 0, int(60 * scale), int(60 * scale));
        const QImage mask = controls::litspot::coverage(map.spot(0).polygons, toWidget, area);
        QCOMPARE(mask.size(), area.size());
        // Each pixel is sampled 4 x 4: its coverage is the share of those
        // sample points that the hit test finds inside (give or take one
        // sample lying on an edge, where rounding may decide either way).
        int full = 0, empty = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += map.hit(QPointF((x + (sx + 0.5) / 4) / scale, (y + (sy + 0.5) / 4) / scale)) == 0;
                const int a = mask.constScanLine(y)[x];
                QVERIFY2(std::abs(a - hits * 255 / 16) <= 16,
                         qPrintable(QStringLiteral("at %1,%2: %3 for %4 samples").arg(x).arg(y).arg(a).arg(hits)));
                full += a == 255;
                empty += a == 0;
            }
        QVERIFY(full > 0);
        QVERIFY(empty > 0);
    }

    // A ring reaching far beyond the area (a damaged map read without the
    // file's limits) still gives a mask, clamped to the area.
    void ringFarOffTheArea()
    {
        const std::vector<QPolygonF> rings{QPolygonF({QPointF(-1e30, -1e30), QPointF(1e68, 10), QPointF(10, 1e68)})};
        const QImage mask = controls::litspot::coverage(rings, QTransform::fromScale(3, 3), QRect(0, 0, 40, 30));
        QCOMPARE(mask.size(), QSize(40, 30));
        QCOMPARE(int(mask.constScanLine(0)[0]), 255);  // deep inside the huge triangle
    }

    // The mask shrunk by r is the least of each (2r + 1)-square around a
    // pixel, the r pixels of the border cleared: a random mask against the
    // definition, for the radii the scales use.
    void erodedIsTheLeastOfEachSquare_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1") << 1 << QSize(37, 23);
        QTest::newRow("2") << 2 << QSize(37, 23);
        QTest::newRow("4, not a whole number of windows") << 4 << QSize(41, 30);
        QTest::newRow("8, wider than half the mask") << 8 << QSize(12, 40);
    }
    void erodedIsTheLeastOfEachSquare()
    {
        QFETCH(int, r);
        QFETCH(QSize, size);
        QImage mask(size, QImage::Format_Alpha8);
        QRandomGenerator gen(uint(r * 1000 + size.width()));
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                mask.scanLine(y)[x] = uchar(gen.bounded(4) == 0 ? gen.bounded(256) : 255);
        const QImage out = controls::litspot::eroded(mask, r);
        QCOMPARE(out.size(), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                int least = 255;
                const bool border = x < r || y < r || x >= size.width() - r || y >= size.height() - r;
                for (int dy = -r; dy <= r && !border; ++dy)
                    for (int dx = -r; dx <= r; ++dx)
                        least = std::min(least, int(mask.constScanLine(y + dy)[x + dx]));
                QCOMPARE(int(out.constScanLine(y)[x]), border ? 0 : least);
            }
    }

    // An area that starts inside the layer: the mask is that part only.
    void areaOffsetIsHonoured()
    {
        controls::HotSpotMap map;
        QVERIFY(map.parse("hotspots 1\nsize 60 60\nspot 0\npoly 10,10 50,10 50,50 10,50\n", nullptr));
        const QImage mask = controls::litspot::coverage(map.spot(0).polygons, {}, QRect(40, 40, 20, 20));
        QCOMPARE(mask.size(), QSize(20, 20));
        QCOMPARE(int(mask.constScanLine(5)[5]), 255);  // (45, 45): inside
        QCOMPARE(int(mask.constScanLine(15)[15]), 0);  // (55, 55): outside
        QCOMPARE(int(mask.constScanLine(5)[15]), 0);   // (55, 45): right of the square
    }
};

ORBALIS_TEST_MAIN(TestLitSpot)
#include "test_litspot.moc"
