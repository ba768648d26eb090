// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures of the activity screens and those stored with the windows:
// each exists under the name the screens open, decodes at the size of the
// area that shows it, the toolbar pictures share one size, the school's hot
// spots cover their objects, and the texts drawn into pictures are spelt right.
#include "support/TestMain.h"

#include "controls/HotSpotMap.h"
#include "runtime/DataPath.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace {
const QString kData = QStringLiteral(ORBALIS_DATA_DIR);
const QString kContent = QStringLiteral(ORBALIS_DATA_DIR "/../content/pictures");

const QStringList kKeys = {"allemagne",  "autriche", "belgique", "danemark",    "espagne",
                           "finlande",   "france",   "grece",    "irlande",     "italie",
                           "luxembourg", "pays-bas", "portugal", "royaume-uni", "suede"};
// The toolbars' keys, which name the per-state pictures of the data folder.
const QStringList kStates = {"Allemagne", "Autriche",   "Belgique",    "Danemark", "Espagne",
                             "Finlande",  "France",     "Royaume-Uni", "Grèce",    "Irlande",
                             "Italie",    "Luxembourg", "Pays-Bas",    "Portugal", "Suède"};
const QStringList kEuroStates = {"Allemagne", "Autriche", "Belgique", "Espagne",    "Finlande", "France",
                                 "Grèce",     "Irlande",  "Italie",   "Luxembourg", "Pays-Bas", "Portugal"};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How many different colours a picture has, sampled every few pixels.
int colours(const QImage& image)
{
    QSet<QRgb> seen;
    const int step = std::max(1, std::min(image.width(), image.height()) / 40);
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

// The quoted fields of a data text file (Windows-1252).
QStringList quotedFields(const QString& file)
{
    QStringDecoder decode("windows-1252");
    const QString text = decode(readAll(file));
    QStringList out;
    static const QRegularExpression field(QStringLiteral("\"([^\"]*)\""));
    for (auto it = field.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    return out;
}
}

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dataPictures_data();
    void dataPictures();
    void resources_data();
    void resources();
    void toolbarPicturesShareOneSize();
    void schoolHotSpots();
    void schoolLitPicture();
    void drawnTextsAreSpeltRight();
};

// Every data-folder picture under the path a screen opens, at its area's size.
void TestPictures::dataPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // Where a text is read over the picture: light enough for dark letters.
    QTest::addColumn<QRect>("readArea");
    const auto add = [](const QString& path, QSize size, QRect read = {}) {
        QTest::newRow(qPrintable(path)) << path << size << read;
    };
    add(QStringLiteral("\\Fiche\\fichetat.gif"), {640, 480});
    add(QStringLiteral("\\Euro\\Fond.gif"), {640, 480}, {0, 0, 580, 480});
    add(QStringLiteral("\\Euro\\Fond1.gif"), {640, 480});
    add(QStringLiteral("\\Euro\\Fond2.gif"), {472, 221}, {0, 0, 472, 221});
    add(QStringLiteral("\\Euro\\NonEuro.gif"), {640, 224});
    for (const QString& s : kEuroStates)
        add(QStringLiteral("\\Euro\\%1.gif").arg(s), {640, 224});
    add(QStringLiteral("\\Mode\\Personnages.gif"), {640, 480});
    add(QStringLiteral("\\Table\\Table1.gif"), {209, 393}, {0, 0, 209, 393});
    for (const QString& s : kStates) {
        add(QStringLiteral("\\Mode\\%1.gif").arg(s), {233, 429});
        add(QStringLiteral("\\Table\\%1.gif").arg(s), {396, 396});
    }
    add(QStringLiteral("\\Union\\Fond.gif"), {640, 480});
    add(QStringLiteral("\\Ecole\\Ecole.gif"), {640, 480});
    add(QStringLiteral("\\Ecole\\HEcole.gif"), {374, 434});
    add(QStringLiteral("\\Media\\Fondmusic.gif"), {634, 474});
    add(QStringLiteral("\\Media\\Fondmusic1.gif"), {339, 393}, {0, 0, 339, 393});
}

void TestPictures::dataPictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QRect, readArea);
    const QString file = rt::resolvePath(kData + path);
    QVERIFY2(QFile::exists(file), qPrintable(path + QStringLiteral(" is missing")));
    QImageReader reader(file);
    QCOMPARE(reader.format(), QByteArray("gif"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // A drawing, not a blank; the pictures behind a text are light but not plain.
    QVERIFY2(colours(image) > (readArea.isEmpty() ? 12 : 2), qPrintable(QString::number(colours(image))));
    for (int y = readArea.top(); y <= readArea.bottom(); y += 2)
        for (int x = readArea.left(); x <= readArea.right(); x += 2)
            QVERIFY2(QColor(image.pixel(x, y)).lightness() >= 190,
                     qPrintable(QStringLiteral("dark at %1, %2").arg(x).arg(y)));
}

// Every picture stored with a window, as the screens name it.
void TestPictures::resources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const auto add = [](const QString& name, QSize size) { QTest::newRow(qPrintable(name)) << name << size; };
    for (const QString& k : kKeys)
        add(QStringLiteral(":/controls/images/flags/%1.png").arg(k), {20, 15});
    add(QStringLiteral(":/controls/images/retour.png"), {20, 15});
    for (const char* n : {"niveau1", "niveau2", "niveau3", "euro", "comptine", "calculette", "solution"})
        add(QStringLiteral(":/euro/images/%1.png").arg(QLatin1String(n)), {20, 15});
    add(QStringLiteral(":/readers/images/parlement.png"), {640, 480});
    for (const char* n : {"tuile_union", "tuile_ecole", "tuile_parlement"})
        add(QStringLiteral(":/readers/images/%1.png").arg(QLatin1String(n)), {128, 96});
    add(QStringLiteral(":/anthem/images/check1_off.png"), {37, 37});
    add(QStringLiteral(":/anthem/images/check1_on.png"), {37, 37});
    add(QStringLiteral(":/maps/images/musique.png"), {32, 32});
    add(QStringLiteral(":/quiz/images/pointeur.png"), {32, 32});
}

void TestPictures::resources()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(name), qPrintable(name + QStringLiteral(" is not built in")));
    const QImage image(name);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QVERIFY(colours(image) > 2);
}

// An image list draws every picture at one size: the euro bar mixes the
// flags, "Retour" and its own buttons, so they must all agree, and the
// toolbar's faces must show through around the drawing (not a white box).
void TestPictures::toolbarPicturesShareOneSize()
{
    QStringList names;
    for (const QString& k : kKeys)
        names << QStringLiteral(":/controls/images/flags/%1.png").arg(k);
    names << QStringLiteral(":/controls/images/retour.png");
    for (const char* n : {"niveau1", "niveau2", "niveau3", "euro", "comptine", "calculette", "solution"})
        names << QStringLiteral(":/euro/images/%1.png").arg(QLatin1String(n));
    const QSize first = QImage(names.first()).size();
    for (const QString& n : names)
        QCOMPARE(QImage(n).size(), first);
    for (const char* n : {"euro", "comptine", "calculette", "solution"}) {
        const QImage image(QStringLiteral(":/euro/images/%1.png").arg(QLatin1String(n)));
        QVERIFY2(image.hasAlphaChannel() && qAlpha(image.pixel(0, 0)) == 0, n);
    }
}

// Fifteen hot spots, named after the school texts in their order, each inside
// the layer (374 x 434 px at 16, 14), around the centre of its object, with
// no other spot taking that centre.
void TestPictures::schoolHotSpots()
{
    controls::HotSpotMap map;
    QString error;
    QVERIFY2(map.parse(readAll(kData + QStringLiteral("/Hspot/Hspotecole.hsp")), &error), qPrintable(error));
    QCOMPARE(map.size(), QSize(374, 434));
    QCOMPARE(map.count(), 15);

    const QStringList texts = quotedFields(kData + QStringLiteral("/Data/Ecole.txt"));
    QCOMPARE(texts.size(), 15);

    const QList<QByteArray> lines = readAll(kContent + QStringLiteral("/school-objects.txt")).split('\n');
    QList<QPointF> centres;
    for (const QByteArray& raw : lines) {
        const QList<QByteArray> w = raw.trimmed().split(' ');
        if (raw.startsWith('#') || w.size() != 3)
            continue;
        QCOMPARE(w[0].toInt(), int(centres.size()));
        centres << QPointF(w[1].toDouble(), w[2].toDouble());
    }
    QCOMPARE(centres.size(), 15);

    const QRectF layer(0, 0, 374, 434);
    for (int i = 0; i < 15; ++i) {
        const controls::HotSpot& spot = map.spot(i);
        QCOMPARE(spot.name, texts[i].section(QStringLiteral("\r\n"), 0, 0));
        QVERIFY2(layer.contains(spot.bounds), qPrintable(spot.name));
        QVERIFY2(map.hit(centres[i]) == i, qPrintable(spot.name));
        // A spot of a sensible size: larger than a finger, smaller than a quarter of the picture.
        QVERIFY(spot.bounds.width() >= 40 && spot.bounds.height() >= 40);
        QVERIFY(spot.bounds.width() * spot.bounds.height() < layer.width() * layer.height() / 4);
    }
}

// The lit picture is the same drawing, lit: inside every spot it differs
// visibly from the school picture, so that lighting a spot shows.
void TestPictures::schoolLitPicture()
{
    const QImage plain = QImage(kData + QStringLiteral("/Ecole/Ecole.gif")).convertToFormat(QImage::Format_RGB32);
    const QImage lit = QImage(kData + QStringLiteral("/Ecole/HEcole.gif")).convertToFormat(QImage::Format_RGB32);
    controls::HotSpotMap map;
    QString error;
    QVERIFY(map.parse(readAll(kData + QStringLiteral("/Hspot/Hspotecole.hsp")), &error));
    const QPoint origin(16, 14);
    for (int i = 0; i < map.count(); ++i) {
        const QRect b = map.spot(i).bounds.toAlignedRect();
        long long difference = 0;
        int n = 0;
        for (int y = b.top(); y <= b.bottom(); y += 3)
            for (int x = b.left(); x <= b.right(); x += 3) {
                if (map.hit(QPointF(x, y)) != i)
                    continue;
                const QRgb p = plain.pixel(QPoint(x, y) + origin), l = lit.pixel(x, y);
                difference +=
                    std::abs(qRed(p) - qRed(l)) + std::abs(qGreen(p) - qGreen(l)) + std::abs(qBlue(p) - qBlue(l));
                ++n;
            }
        QVERIFY(n > 50);
        QVERIFY2(difference > 30LL * n, qPrintable(QStringLiteral("%1: %2").arg(map.spot(i).name).arg(difference / n)));
    }
}

// Every word drawn into a picture is in this list of checked spellings; the
// generator writes what it drew into drawn-texts.txt.
void TestPictures::drawnTextsAreSpeltRight()
{
    static const QSet<QString> kWords = {
        // States, as the toolbars write them.
        "Allemagne", "Autriche", "Belgique", "Danemark", "Espagne", "Finlande", "France", "Royaume-Uni", "Grèce",
        "Irlande", "Italie", "Luxembourg", "Pays-Bas", "Portugal", "Suède",
        // Euro pictures.
        "Les", "pièces", "de", "la", "l", "du", "des", "centimes", "Ce", "pays", "n", "utilise", "pas", "euro", "Il",
        "garde", "sa", "propre", "monnaie",
        // The parliament's topics.
        "Son", "rôle", "Députés", "Élections", "villes", "Groupes", "Langues", "lois", "Hémicycle",
        // Monograms on coins: the crowned initials of the sovereigns, the French Republic's R and F.
        "A", "H", "R", "F"};
    const QString all = QString::fromUtf8(readAll(kContent + QStringLiteral("/drawn-texts.txt")));
    const QStringList texts = all.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(texts.size() > 20);
    static const QRegularExpression word(QStringLiteral("[\\p{L}]+(?:-[\\p{L}]+)*"));
    QStringList wrong;
    int checked = 0;
    for (const QString& t : texts)
        for (auto it = word.globalMatch(t); it.hasNext();) {
            const QString w = it.next().captured(0);
            ++checked;
            if (!kWords.contains(w))
                wrong << QStringLiteral("%1 (in « %2 »)").arg(w, t);
        }
    QVERIFY(checked > 40);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

ORBALIS_TEST_MAIN(TestPictures)
#include "test_pictures.moc"
