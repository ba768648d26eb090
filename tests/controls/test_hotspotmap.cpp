// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/HotSpotMap.h"
#include "runtime/RuntimeError.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <cstdlib>

using controls::HotSpotMap;

class TestHotSpotMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsesSpotsInOrder()
    {
        HotSpotMap map;
        QString error = QStringLiteral("untouched");
        const QByteArray text = "\xEF\xBB\xBF# a comment\r\n"
                                "hotspots 1\r\n"
                                "size 415 390   # pixels\r\n"
                                "\r\n"
                                "spot 0 Parlement européen\r\n"
                                "  poly 10,20 60.5,20 60,80\r\n"
                                "spot 1\r\n"
                                "poly 100,100 120,100 120,120 100,120 100,100\r\n"
                                "poly 200,200 210,200 205,210";
        QVERIFY2(map.parse(text, &error), qPrintable(error));
        QVERIFY(error.isEmpty());
        QCOMPARE(map.size(), QSize(415, 390));
        QCOMPARE(map.count(), 2);
        QCOMPARE(map.spot(0).name, QStringLiteral("Parlement européen"));
        QCOMPARE(map.spot(0).polygons.size(), 1u);
        QCOMPARE(map.spot(0).polygons[0].at(1), QPointF(60.5, 20));
        QCOMPARE(map.spot(1).name, QString());
        // A ring written closed keeps its four corners; the island is a second ring.
        QCOMPARE(map.spot(1).polygons.size(), 2u);
        QCOMPARE(map.spot(1).polygons[0].size(), 4);
        QCOMPARE(map.spot(1).bounds, QRectF(QPointF(100, 100), QPointF(210, 210)));
    }

    // Every form of number a point may take reads as the same double as the
    // C library's strtod gives: a sign, a bare fraction, a trailing dot.
    void readsNumberForms_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("plus") << QByteArray("+12.25") << 12.25;
        QTest::newRow("minus fraction") << QByteArray("-.5") << -0.5;
        QTest::newRow("trailing dot") << QByteArray("7.") << 7.0;
        QTest::newRow("long fraction") << QByteArray("0.1000000000000000055511151231257827") << 0.1;
        QTest::newRow("leading zeros") << QByteArray("-0007.125") << -7.125;
    }
    void readsNumberForms()
    {
        QFETCH(QByteArray, number);
        QFETCH(double, value);
        HotSpotMap map;
        QString error;
        const QByteArray text = "hotspots 1\nsize 100 100\nspot 0\npoly 1,1 50,1 " + number + ',' + number + '\n';
        QVERIFY2(map.parse(text, &error), qPrintable(error));
        QCOMPARE(map.spot(0).polygons[0].at(2), QPointF(value, value));
        QVERIFY(map.spot(0).polygons[0].at(2).x() == std::strtod(number.constData(), nullptr));
    }

    void reportsTheWrongLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("words");
        const QByteArray head = "hotspots 1\nsize 100 100\n";
        QTest::newRow("empty file") << QByteArray() << 1 << QStringLiteral("hotspots 1");
        QTest::newRow("no header") << QByteArray("# map\nsize 100 100\n") << 2 << QStringLiteral("hotspots 1");
        QTest::newRow("unknown version") << QByteArray("hotspots 2\n") << 1 << QStringLiteral("version");
        QTest::newRow("bad size") << QByteArray("hotspots 1\nsize 100\n") << 2 << QStringLiteral("taille incorrecte");
        QTest::newRow("zero size") << QByteArray("hotspots 1\nsize 0 10\n") << 2 << QStringLiteral("taille incorrecte");
        QTest::newRow("size twice") << head + "size 5 5\n" << 3 << QStringLiteral("déjà");
        QTest::newRow("spot before size")
            << QByteArray("hotspots 1\nspot 0\n") << 2 << QStringLiteral("taille manquante");
        QTest::newRow("no size at all") << QByteArray("hotspots 1\n") << 1 << QStringLiteral("taille manquante");
        QTest::newRow("spot gap") << head + "spot 0\npoly 1,1 5,1 5,5\nspot 2\n"
                                  << 5 << QStringLiteral("zone 1 attendue");
        QTest::newRow("spot from 1") << head + "spot 1\n" << 3 << QStringLiteral("zone 0 attendue");
        QTest::newRow("spot number missing") << head + "spot\n" << 3 << QStringLiteral("numéro de zone");
        QTest::newRow("poly outside a spot") << head + "poly 1,1 5,1 5,5\n" << 3 << QStringLiteral("hors d'une zone");
        QTest::newRow("semicolon point") << head + "spot 0\n\npoly 1,1 12;30 5,5\n" << 5 << QStringLiteral("« 12;30 »");
        QTest::newRow("exponent") << head + "spot 0\npoly 1e2,1 5,1 5,5\n" << 4 << QStringLiteral("« 1e2,1 »");
        QTest::newRow("two points") << head + "spot 0\npoly 1,1 5,1\n" << 4 << QStringLiteral("trois points");
        QTest::newRow("closed triangle of two") << head + "spot 0\npoly 1,1 5,1 1,1\n"
                                                << 4 << QStringLiteral("trois points");
        QTest::newRow("empty spot in the middle") << head + "spot 0\n# nothing\nspot 1\npoly 1,1 5,1 5,5\n"
                                                  << 3 << QStringLiteral("zone 0 n'a aucun polygone");
        QTest::newRow("empty last spot") << head + "spot 0\npoly 1,1 5,1 5,5\nspot 1 Vide\n"
                                         << 5 << QStringLiteral("zone 1 n'a aucun polygone");
        QTest::newRow("no spot") << head << 2 << QStringLiteral("aucune zone");
        QTest::newRow("unknown keyword") << head + "spot 0\npolygon 1,1 5,1 5,5\n"
                                         << 4 << QStringLiteral("« polygon »");
        QTest::newRow("keyword case") << head + "Spot 0\n" << 3 << QStringLiteral("« Spot »");

        // Beyond the limits that keep lighting quick.
        auto ring = [](int points, int x0) {
            QByteArray r = "poly";
            for (int i = 0; i < points; ++i)  // a comb: teeth along the top edge
                r += ' ' + QByteArray::number(x0 + i / 2) + ',' + QByteArray::number(i % 2 ? 1 : 90);
            return r + '\n';
        };
        QTest::newRow("star of 20000 points") << head + "spot 0\n" + ring(20000, 0) << 4 << QStringLiteral("4000");
        QTest::newRow("points over several polygons")
            << head + "spot 0\n" + ring(3000, 0) + ring(1001, 0) << 5 << QStringLiteral("trop de points");
        QByteArray polys = head + "spot 0\n";
        for (int i = 0; i < 65; ++i)
            polys += "poly 1,1 5,1 5,5\n";
        QTest::newRow("coordinate far off") << head + "spot 0\npoly 1,1 5,1 5," + QByteArray(70, '9') + "\n"
                                            << 4 << QStringLiteral("hors limites");
        QTest::newRow("65 polygons") << polys << 3 + 65 << QStringLiteral("trop de polygones");
        QByteArray spots = head;
        for (int i = 0; i < 65; ++i)
            spots += "spot " + QByteArray::number(i) + "\npoly 1,1 5,1 5,5\n";
        QTest::newRow("65 spots") << spots << 3 + 2 * 64 << QStringLiteral("trop de zones");
    }

    // Right at the limits, a file is read.
    void limitsThemselvesAreAccepted()
    {
        QByteArray text = "hotspots 1\nsize 100 100\n";
        for (int s = 0; s < HotSpotMap::kMaxSpots; ++s) {
            text += "spot " + QByteArray::number(s) + '\n';
            const int polygons = s == 0 ? HotSpotMap::kMaxPolygonsPerSpot : 1;
            const int each = s == 1 ? HotSpotMap::kMaxPointsPerSpot : 3;
            for (int p = 0; p < polygons; ++p) {
                text += "poly";
                for (int i = 0; i < each; ++i)
                    text += ' ' + QByteArray::number(i % 3 == 1 ? 5 : 1) + ',' + QByteArray::number(i % 3 == 2 ? 5 : 1);
                text += '\n';
            }
        }
        HotSpotMap map;
        QString error;
        QVERIFY2(map.parse(text, &error), qPrintable(error));
        QCOMPARE(map.count(), HotSpotMap::kMaxSpots);
    }
    void reportsTheWrongLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(QString, words);
        HotSpotMap map;
        QString error;
        QVERIFY(!map.parse(text, &error));
        QVERIFY2(error.startsWith(QStringLiteral("ligne %1 : ").arg(line)), qPrintable(error));
        QVERIFY2(error.contains(words), qPrintable(error));
        // A failed parse leaves no half-read map behind.
        QCOMPARE(map.count(), 0);
        QCOMPARE(map.hit(QPointF(2, 2)), -1);
    }

    void hitsIslandsAndConcaveShapes_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("spot");
        QTest::newRow("main island") << QPointF(25, 25) << 0;
        QTest::newRow("second island") << QPointF(70, 20) << 0;
        QTest::newRow("sea between the islands") << QPointF(50, 20) << -1;
        QTest::newRow("left arm of the U") << QPointF(120, 30) << 1;
        QTest::newRow("right arm of the U") << QPointF(180, 30) << 1;
        QTest::newRow("bottom of the U") << QPointF(150, 80) << 1;
        QTest::newRow("inside the bay, in the bounds") << QPointF(150, 40) << -1;
        QTest::newRow("layer corner") << QPointF(0, 0) << -1;
        QTest::newRow("left of the layer") << QPointF(-5, 25) << -1;
        QTest::newRow("below the layer") << QPointF(150, 100) << -1;
        QTest::newRow("right of the layer") << QPointF(250, 80) << -1;
    }
    void hitsIslandsAndConcaveShapes()
    {
        QFETCH(QPointF, point);
        QFETCH(int, spot);
        const HotSpotMap map = HotSpotMap::load(QStringLiteral(ORBALIS_TEST_DATA "/shape_islands.hsp"));
        QCOMPARE(map.count(), 2);
        QCOMPARE(map.hit(point), spot);
    }

    void selfCrossingRingIsEvenOdd()
    {
        // A five-pointed star drawn in one stroke: its centre is covered twice,
        // so even-odd leaves it out while the points count.
        HotSpotMap map;
        QString error;
        QVERIFY(map.parse("hotspots 1\nsize 100 100\nspot 0\n"
                          "poly 50,5 79,95 2,40 98,40 21,95\n",
                          &error));
        QCOMPARE(map.hit(QPointF(50, 55)), -1);
        QCOMPARE(map.hit(QPointF(50, 15)), 0);
    }

    void overlapGoesToTheLowestNumber()
    {
        HotSpotMap map;
        QString error;
        QVERIFY(map.parse("hotspots 1\nsize 100 100\n"
                          "spot 0\npoly 40,40 60,40 60,60 40,60\n"
                          "spot 1\npoly 0,0 99,0 99,99 0,99\n",
                          &error));
        QCOMPARE(map.hit(QPointF(50, 50)), 0);
        QCOMPARE(map.hit(QPointF(10, 10)), 1);
    }

    void loadFailuresAreRunTimeErrors()
    {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.hsp"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hotspots 1\nsize 10 10\nspot 0\npoly 1,1 2,x 3,3\n");
        f.close();
        try {
            HotSpotMap::load(bad);
            QFAIL("a bad map was accepted");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.kind(), rt::ErrorKind::BadFileFormat);
            QVERIFY2(e.detail().startsWith(QStringLiteral("ligne 4 : ")), qPrintable(e.detail()));
        }
        try {
            HotSpotMap::load(dir.filePath(QStringLiteral("absent.hsp")));
            QFAIL("a missing map was accepted");
        } catch (const rt::RuntimeError& e) {
            QCOMPARE(e.kind(), rt::ErrorKind::FileNotFound);
        }
    }
};

ORBALIS_TEST_MAIN(TestHotSpotMap)
#include "test_hotspotmap.moc"
