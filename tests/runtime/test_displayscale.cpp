// SPDX-License-Identifier: GPL-2.0-or-later
// The scale of the windows, chosen from the screen's free area, and the
// pictures drawn at it: a picture's twin at twice the resolution when it is
// good, else the picture itself enlarged smoothly.
#include "runtime/DisplayScale.h"
#include "runtime/Files.h"
#include "runtime/RuntimeError.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
QByteArray dataFile(const QString& rel)
{
    QFile f(QStringLiteral(ORBALIS_DATA_DIR) + rel);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using testsupport::errorKindOf;
using testsupport::writeFile;

QImage decoded(const QByteArray& bytes) { return QImage::fromData(bytes); }
}

class TestDisplayScale : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private Q_SLOTS:
    void scaleFromTheFreeArea_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("scale");
        QTest::newRow("the usual test screen") << QSize(1024, 768) << 1.0;
        QTest::newRow("smaller than the design") << QSize(800, 600) << 1.0;
        QTest::newRow("nothing known") << QSize(0, 0) << 1.0;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1.5;
        QTest::newRow("full HD") << QSize(1920, 1080) << 2.0;
        QTest::newRow("full HD under a 40-pixel panel") << QSize(1920, 1040) << 1.5;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 2.5;
        QTest::newRow("4K") << QSize(3840, 2160) << 4.0;
        QTest::newRow("5K") << QSize(5120, 2880) << 5.0;
        // The height decides on a wide screen, the width on a tall one.
        QTest::newRow("ultra-wide") << QSize(3440, 1440) << 2.5;
        QTest::newRow("portrait full HD") << QSize(1080, 1920) << 1.5;
        // Exactly 90 % fits.
        QTest::newRow("just fits 2") << QSize(1423, 1067) << 2.0;
        QTest::newRow("a pixel short of 2") << QSize(1422, 1067) << 1.5;
    }
    void scaleFromTheFreeArea()
    {
        QFETCH(QSize, available);
        QFETCH(double, scale);
        QCOMPARE(rt::displayscale::chooseScale(available), scale);
    }

    void usersOwnScaleWins()
    {
        qputenv("QT_SCALE_FACTOR", "3");
        const double s = rt::displayscale::applyBeforeToolkit();
        QCOMPARE(s, 3.0);
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("3"));
        qunsetenv("QT_SCALE_FACTOR");
        // Another windowing system than X: nothing is asked, nothing set.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QCOMPARE(rt::displayscale::applyBeforeToolkit(), 1.0);
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        // A Wayland session without a choice of platform: its compositor scales.
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        QCOMPARE(rt::displayscale::applyBeforeToolkit(), 1.0);
        QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        QVERIFY(!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"));
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("QT_QPA_PLATFORM", platform);
    }

    void twinPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("twin");
        QTest::newRow("data path") << QStringLiteral("C:\\Orbalis\\Mode\\France.gif")
                                   << QStringLiteral("C:\\Orbalis\\Mode\\France@2x.gif");
        QTest::newRow("spaces and a dot in the folder") << QStringLiteral("/a.b/physique\\Europe physique.gif")
                                                        << QStringLiteral("/a.b/physique\\Europe physique@2x.gif");
        QTest::newRow("no extension") << QStringLiteral("\\Sommaire\\sommaire")
                                      << QStringLiteral("\\Sommaire\\sommaire@2x");
    }
    void twinPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, twin);
        QCOMPARE(rt::doubleResolutionPath(path), twin);
    }

    // Which picture is drawn, at which scale, with which twin beside it.
    void pictureForTheScale_data()
    {
        QTest::addColumn<QString>("twin");  // what lies at <name>@2x.gif
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("expected");  // "design", "twin", "enlarged"
        const QString good = QStringLiteral("good"), none = QStringLiteral("none");
        const QString cut = QStringLiteral("cut"), other = QStringLiteral("other size");
        QTest::newRow("scale 1, twin present") << good << 1.0 << QStringLiteral("design");
        QTest::newRow("scale 1.4, twin present") << good << 1.4 << QStringLiteral("design");
        QTest::newRow("scale 1.5, twin present") << good << 1.5 << QStringLiteral("twin");
        QTest::newRow("scale 4, twin present") << good << 4.0 << QStringLiteral("twin");
        QTest::newRow("scale 2, no twin") << none << 2.0 << QStringLiteral("enlarged");
        QTest::newRow("scale 2, twin cut short") << cut << 2.0 << QStringLiteral("enlarged");
        QTest::newRow("scale 2, twin of another size") << other << 2.0 << QStringLiteral("enlarged");
    }
    void pictureForTheScale()
    {
        QFETCH(QString, twin);
        QFETCH(double, scale);
        QFETCH(QString, expected);
        const QByteArray design = dataFile(QStringLiteral("/Table/Table1.gif"));
        const QByteArray big = dataFile(QStringLiteral("/Table/Table1@2x.gif"));
        QVERIFY(!design.isEmpty());
        QVERIFY(!big.isEmpty());
        const QString path =
            dir.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".gif");
        const QString twinPath = rt::doubleResolutionPath(path);
        writeFile(path, design);
        if (twin == QStringLiteral("good"))
            writeFile(twinPath, big);
        else if (twin == QStringLiteral("cut"))
            writeFile(twinPath, big.left(big.size() * 2 / 3));
        else if (twin == QStringLiteral("other size"))
            writeFile(twinPath, dataFile(QStringLiteral("/Table/France@2x.gif")));

        const QImage shown = rt::loadPictureFromDisk(path, scale);
        const QImage one = decoded(design);
        // Whatever its resolution, the picture keeps its design size.
        QCOMPARE(shown.deviceIndependentSize().toSize(), one.size());
        if (expected == QStringLiteral("design")) {
            QCOMPARE(shown.devicePixelRatio(), 1.0);
            QCOMPARE(shown, one);
        } else if (expected == QStringLiteral("twin")) {
            QCOMPARE(shown.devicePixelRatio(), 2.0);
            QImage twinItself = decoded(big);
            twinItself.setDevicePixelRatio(2.0);
            QCOMPARE(shown, twinItself);
        } else {
            QCOMPARE(shown.devicePixelRatio(), 2.0);
            QCOMPARE(shown.size(), one.size() * 2);
            // Smoothly, not in blocks of four equal pixels.
            const QImage enlarged = shown.convertToFormat(QImage::Format_RGB32);
            const QImage blocks = one.convertToFormat(QImage::Format_RGB32).scaled(one.size() * 2);
            QVERIFY(enlarged != blocks);
            QImage twinItself = decoded(big);
            twinItself.setDevicePixelRatio(2.0);
            QVERIFY(shown != twinItself);
        }
    }

    // The design picture is the one that must be there: its absence is the
    // same error at every scale, its twin's is none.
    void missingDesignPictureIsAnErrorAtEveryScale()
    {
        const QString path = dir.path() + QStringLiteral("/seul.gif");
        writeFile(rt::doubleResolutionPath(path), dataFile(QStringLiteral("/Table/Table1@2x.gif")));
        QCOMPARE(errorKindOf([&] { rt::loadPictureFromDisk(path, 1.0); }), rt::ErrorKind::FileNotFound);
        QCOMPARE(errorKindOf([&] { rt::loadPictureFromDisk(path, 2.0); }), rt::ErrorKind::FileNotFound);
        // A damaged design picture without a twin: unreadable at 2 as at 1.
        const QString cut = dir.path() + QStringLiteral("/coupe.gif");
        const QByteArray design = dataFile(QStringLiteral("/Table/Table1.gif"));
        writeFile(cut, design.left(design.size() / 2));
        QCOMPARE(errorKindOf([&] { rt::loadPictureFromDisk(cut, 1.0); }), rt::ErrorKind::FileUnreadable);
        QCOMPARE(errorKindOf([&] { rt::loadPictureFromDisk(cut, 2.0); }), rt::ErrorKind::FileUnreadable);
    }
};

ORBALIS_TEST_MAIN(TestDisplayScale)
#include "test_displayscale.moc"
