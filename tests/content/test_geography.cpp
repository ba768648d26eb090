// SPDX-License-Identifier: GPL-2.0-or-later
// The geography content: the maps of Europe and of the fifteen states that the
// map screens and the puzzle open, and the two hot-spot maps of Europe, checked
// against the numbering of the map screens and against the pictures.
#include "support/TestMain.h"

#include "controls/HotSpotMap.h"
#include "runtime/DataPath.h"
#include "runtime/Rounding.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringList>

namespace {
const QString kDataDir = QStringLiteral(ORBALIS_DATA_DIR);
const QString kCapitalsDir = QStringLiteral(ORBALIS_DATA_DIR "/../content/geo");

// The map screens' numbering of the hot spots.
const QStringList kPhysique = {
    QStringLiteral("France"),      QStringLiteral("Luxembourg"), QStringLiteral("Irlande"),
    QStringLiteral("Royaume-Uni"), QStringLiteral("Pays-Bas"),   QStringLiteral("Danemark"),
    QStringLiteral("Allemagne"),   QStringLiteral("Autriche"),   QStringLiteral("Italie"),
    QStringLiteral("Grèce"),       QStringLiteral("Suède"),      QStringLiteral("Finlande"),
    QStringLiteral("Espagne"),     QStringLiteral("Portugal"),   QStringLiteral("Belgique"),
};
const QStringList kPolitique = {
    QStringLiteral("France"),      QStringLiteral("Suède"),    QStringLiteral("Finlande"), QStringLiteral("Danemark"),
    QStringLiteral("Royaume-Uni"), QStringLiteral("Pays-Bas"), QStringLiteral("Belgique"), QStringLiteral("Luxembourg"),
    QStringLiteral("Allemagne"),   QStringLiteral("Autriche"), QStringLiteral("Italie"),   QStringLiteral("Grèce"),
    QStringLiteral("Espagne"),     QStringLiteral("Portugal"), QStringLiteral("Irlande"),
};
const QMap<QString, QString> kCapital = {
    {QStringLiteral("France"), QStringLiteral("Paris")},
    {QStringLiteral("Luxembourg"), QStringLiteral("Luxembourg")},
    {QStringLiteral("Irlande"), QStringLiteral("Dublin")},
    {QStringLiteral("Royaume-Uni"), QStringLiteral("Londres")},
    {QStringLiteral("Pays-Bas"), QStringLiteral("Amsterdam")},
    {QStringLiteral("Danemark"), QStringLiteral("Copenhague")},
    {QStringLiteral("Allemagne"), QStringLiteral("Berlin")},
    {QStringLiteral("Autriche"), QStringLiteral("Vienne")},
    {QStringLiteral("Italie"), QStringLiteral("Rome")},
    {QStringLiteral("Grèce"), QStringLiteral("Athènes")},
    {QStringLiteral("Suède"), QStringLiteral("Stockholm")},
    {QStringLiteral("Finlande"), QStringLiteral("Helsinki")},
    {QStringLiteral("Espagne"), QStringLiteral("Madrid")},
    {QStringLiteral("Portugal"), QStringLiteral("Lisbonne")},
    {QStringLiteral("Belgique"), QStringLiteral("Bruxelles")},
};

struct Capital {
    QString name;
    QPointF at;
};

// "index name x y" lines written by the generator beside the hot-spot maps.
QList<Capital> readCapitals(const QString& file, QString* error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + file;
        return {};
    }
    QList<Capital> out;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList w = line.split(u' ', Qt::SkipEmptyParts);
        bool okI = false, okX = false, okY = false;
        const int index = w.size() == 4 ? w[0].toInt(&okI) : -1;
        const double x = w.size() == 4 ? w[2].toDouble(&okX) : 0;
        const double y = w.size() == 4 ? w[3].toDouble(&okY) : 0;
        if (!okI || !okX || !okY || index != out.size()) {
            *error = QStringLiteral("bad line: ") + line;
            return {};
        }
        out.append({w[1], {x, y}});
    }
    return out;
}

bool inSpot(const controls::HotSpot& spot, QPointF p)
{
    if (!spot.bounds.contains(p))
        return false;
    for (const QPolygonF& poly : spot.polygons)
        if (poly.boundingRect().contains(p) && poly.containsPoint(p, Qt::OddEvenFill))
            return true;
    return false;
}

bool isWater(QRgb c) { return qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 5; }
}

class TestGeography : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pictures_data();
    void pictures();
    void puzzlePaths_data();
    void puzzlePaths();
    void hotSpots_data();
    void hotSpots();
};

// Every picture that the two map screens and the puzzle open.
void TestGeography::pictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Europe physique") << QStringLiteral("physique/Europe physique.gif");
    QTest::newRow("Europe Drapeaux") << QStringLiteral("Politique/Europe Drapeaux.gif");
    QTest::newRow("Europe politique") << QStringLiteral("Politique/Europe politique.gif");
    for (const QString& state : kPhysique) {
        const QString phys = QStringLiteral("physique/%1 physique.gif").arg(state);
        const QString pol = QStringLiteral("Politique/%1 politique.gif").arg(state);
        QTest::newRow(qPrintable(phys)) << phys;
        QTest::newRow(qPrintable(pol)) << pol;
    }
}

void TestGeography::pictures()
{
    QFETCH(QString, file);
    const QString path = kDataDir + u'/' + file;
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is missing")));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("gif"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(640, 480));
    // A real map, not a blank: sea, land and text make many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 40, qPrintable(QString::number(colours.size())));
}

// The puzzle spells the physical folder "Physique"; the program's paths
// resolve to the lower-case folder on disk all the same.
void TestGeography::puzzlePaths_data()
{
    QTest::addColumn<QString>("programPath");
    QTest::newRow("Europe") << QStringLiteral("\\Physique\\Europe physique.gif");
    QTest::newRow("Grèce") << QStringLiteral("\\Physique\\Grèce physique.gif");
    QTest::newRow("Royaume-Uni") << QStringLiteral("\\Politique\\Royaume-Uni politique.gif");
    QTest::newRow("Suède") << QStringLiteral("\\Politique\\Suède politique.gif");
}

void TestGeography::puzzlePaths()
{
    QFETCH(QString, programPath);
    const QString resolved = rt::resolvePath(kDataDir + programPath);
    QVERIFY2(QFile::exists(resolved), qPrintable(resolved));
    QCOMPARE(QImage(resolved).size(), QSize(640, 480));
}

void TestGeography::hotSpots_data()
{
    QTest::addColumn<QString>("file");
    // The picture checked under the spots; the political map's flags are
    // drawn over the same map as "Europe politique.gif", which shows none.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("capitals");
    QTest::addColumn<QRect>("layerTwips");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("physique") << QStringLiteral("Hspot/hsphysique.hsp")
                              << QStringLiteral("physique/Europe physique.gif")
                              << QStringLiteral("capitals-physique.txt") << QRect(0, 0, 6660, 7195) << kPhysique;
    QTest::newRow("politique") << QStringLiteral("Hspot/hspolitique.hsp")
                               << QStringLiteral("Politique/Europe politique.gif")
                               << QStringLiteral("capitals-politique.txt") << QRect(-15, 0, 7485, 7200) << kPolitique;
}

void TestGeography::hotSpots()
{
    QFETCH(QString, file);
    QFETCH(QString, picture);
    QFETCH(QString, capitals);
    QFETCH(QRect, layerTwips);
    QFETCH(QStringList, order);

    QFile f(kDataDir + u'/' + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    controls::HotSpotMap map;
    QString error;
    QVERIFY2(map.parse(f.readAll(), &error), qPrintable(error));

    // The layer's size in pixels, and where it sits on the picture.
    const QSize layer(rt::twipsToPixels(layerTwips.width()), rt::twipsToPixels(layerTwips.height()));
    const int originX = rt::twipsToPixels(layerTwips.x());
    QCOMPARE(map.size(), layer);

    // Fifteen spots, named in the screen's order, each inside the layer.
    QCOMPARE(map.count(), 15);
    const QRectF area(0, 0, layer.width(), layer.height());
    for (int i = 0; i < map.count(); ++i) {
        const controls::HotSpot& spot = map.spot(i);
        QCOMPARE(spot.name, order[i]);
        QVERIFY2(area.contains(spot.bounds), qPrintable(order[i]));
    }

    // Each state's capital lies in its own spot.
    const QList<Capital> caps = readCapitals(kCapitalsDir + u'/' + capitals, &error);
    QVERIFY2(!caps.isEmpty(), qPrintable(error));
    QCOMPARE(caps.size(), 15);
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(caps[i].name, kCapital.value(order[i]));
        QVERIFY2(inSpot(map.spot(i), caps[i].at), qPrintable(caps[i].name));
        QCOMPARE(map.hit(caps[i].at), i);
    }

    // No two spots overlap, on a grid finer than the pixels.
    for (double y = 0.25; y < layer.height(); y += 0.5) {
        for (double x = 0.25; x < layer.width(); x += 0.5) {
            int in = -1;
            for (int i = 0; i < 15; ++i) {
                if (!inSpot(map.spot(i), {x, y}))
                    continue;
                if (in >= 0)
                    QFAIL(qPrintable(
                        QStringLiteral("%1 and %2 overlap at %3,%4").arg(order[in], order[i]).arg(x).arg(y)));
                in = i;
            }
        }
    }

    // The spots lie on the states as the picture draws them: away from their
    // edges (where the coast line blends into the sea) they cover land.
    const QImage image(kDataDir + u'/' + picture);
    QCOMPARE(image.size(), QSize(640, 480));
    const int w = layer.width(), h = layer.height();
    QList<int> label(w * h, -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            label[y * w + x] = map.hit(QPointF(x + 0.5, y + 0.5));
    QList<int> samples(15, 0), water(15, 0);
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            const int in = label[y * w + x];
            const int px = x + originX;
            if (in < 0 || px < 0 || px >= image.width())
                continue;
            bool interior = true;
            for (int dy = -1; dy <= 1 && interior; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    interior = interior && label[(y + dy) * w + x + dx] == in;
            if (!interior)
                continue;
            ++samples[in];
            if (isWater(image.pixel(px, y)))
                ++water[in];
        }
    }
    for (int i = 0; i < 15; ++i) {
        QVERIFY2(samples[i] > 0, qPrintable(order[i]));
        QVERIFY2(
            water[i] * 7 < samples[i],
            qPrintable(QStringLiteral("%1: %2 of %3 pixels on water").arg(order[i]).arg(water[i]).arg(samples[i])));
    }
}

ORBALIS_TEST_MAIN(TestGeography)
#include "test_geography.moc"
