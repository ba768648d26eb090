// SPDX-License-Identifier: GPL-2.0-or-later
// A picture area showing a region of a shared picture scaled over its whole
// area: what it shows, that it paints what it shows (band by band, without a
// gap), and that a later paint over part of it, or a new size, gives it an
// image of its own that keeps the rest. Run at scales 1, 2.5 and 4.
#include "controls/PictureBox.h"
#include "support/TestMain.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kCell = 10;  // pixels of a cell, at the picture's design size

QRgb cellColour(int c, int r) { return qRgb(30 + c * 60, 200 - r * 50, (c * 37 + r * 91) % 255); }

// A picture of cols x rows cells of kCell pixels, each of its own colour, at
// the given resolution (2: twice the pixels, the same design size).
QImage cells(int cols, int rows, int resolution = 1)
{
    const int side = kCell * resolution;
    QImage img(cols * side, rows * side, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, cellColour(x / side, y / side));
    img.setDevicePixelRatio(resolution);
    return img;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The first pixel of the w x h top left of shown farther than tolerance from
// expected's, said; empty when there is none.
QString firstDifference(const QImage& shown, const QImage& expected, int w, int h, int tolerance)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!near(shown.pixel(x, y), expected.pixel(x, y), tolerance))
                return QStringLiteral("%1,%2: %3 for %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

// Twips of a number of design pixels.
float tw(double pixels) { return float(pixels * rt::kTwipsPerPixel); }
}

class TestPictureBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scaledRegionCoversTheArea_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QRectF>("region");  // design pixels of the picture
        QTest::addColumn<QRgb>("left");      // the colour of the area's left half
        QTest::addColumn<QRgb>("right");     // and of its right half
        const QImage grid = cells(4, 3);
        QTest::newRow("one cell") << grid << QRectF(10, 10, 10, 10) << cellColour(1, 1) << cellColour(1, 1);
        QTest::newRow("two cells side by side")
            << grid << QRectF(20, 20, 20, 10) << cellColour(2, 2) << cellColour(3, 2);
        QTest::newRow("a picture of twice the resolution")
            << cells(4, 3, 2) << QRectF(0, 10, 20, 10) << cellColour(0, 1) << cellColour(1, 1);
        QTest::newRow("an indexed picture") << grid.convertToFormat(QImage::Format_Indexed8) << QRectF(10, 0, 20, 10)
                                            << cellColour(1, 0) << cellColour(2, 0);
    }
    void scaledRegionCoversTheArea()
    {
        QFETCH(QImage, picture);
        QFETCH(QRectF, region);
        QFETCH(QRgb, left);
        QFETCH(QRgb, right);
        PictureBox box;
        box.Move(0, 0, 3000, 1500);  // 200 x 100 pixels
        box.showScaledRegion(picture, tw(region.x()), tw(region.y()), tw(region.width()), tw(region.height()));
        QVERIFY(box.hasPaintedImage());
        const QImage shown = box.shownImage();
        const double dpr = box.devicePixelRatioF();
        QCOMPARE(shown.size(), (QSizeF(200, 100) * dpr).toSize());
        // Each half has its cell's colour; the two meet in the middle.
        const int w = shown.width(), h = shown.height();
        for (int y : {h / 8, h / 2, h - h / 8})
            for (int x : {w / 16, w / 2 - w / 8, w / 2 + w / 8, w - w / 16}) {
                const QRgb expected = x < w / 2 ? left : right;
                QVERIFY2(near(shown.pixel(x, y), expected, 2), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        // Up to its edges, the area is that part of the whole picture
        // stretched by the same factors: smoothed with the cells around the
        // region where the picture has them, so that areas showing
        // neighbouring regions meet without a seam.
        const double fx = 200 / region.width() * dpr, fy = 100 / region.height() * dpr;
        const QSizeF design = picture.deviceIndependentSize();
        const QImage whole = picture.convertToFormat(QImage::Format_RGB32)
                                 .scaled(int(std::lround(design.width() * fx)), int(std::lround(design.height() * fy)),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage part = whole.copy(int(std::lround(region.x() * fx)), int(std::lround(region.y() * fy)), w, h);
        const QString wrong = firstDifference(shown, part, w, h, 6);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The area holds the caller's picture, not a copy of it (an indexed
        // one is converted once, to be scaled quickly at every paint).
        if (picture.format() == QImage::Format_RGB32)
            QVERIFY(!picture.isDetached());
    }

    // What is painted is what shownImage gives, in whole and over any part
    // (a repaint of part of the area, several bands high, or less than one).
    void paintedAsShown_data()
    {
        QTest::addColumn<QRect>("part");  // in the area's pixels; empty: the whole area
        QTest::newRow("whole area") << QRect();
        // Even sides and corners: whole pixels of the screen at a scale of 2.5 too.
        QTest::newRow("a tall strip") << QRect(38, 4, 42, 90);
        QTest::newRow("two rows") << QRect(0, 56, 200, 2);
    }
    void paintedAsShown()
    {
        QFETCH(QRect, part);
        PictureBox box;
        box.Move(0, 0, 3000, 1500);
        box.showScaledRegion(cells(4, 3), tw(3), tw(2), tw(31), tw(23));
        const QImage shown = box.shownImage();
        const double dpr = box.devicePixelRatioF();
        const QImage painted =
            (part.isNull() ? box.grab() : box.grab(part)).toImage().convertToFormat(QImage::Format_RGB32);
        const QRect at =
            part.isNull() ? shown.rect() : QRect((QPointF(part.topLeft()) * dpr).toPoint(), painted.size());
        // Give or take a level of rounding: the scaling steps along each row
        // from where the repainted part begins.
        const QImage expected = shown.copy(at);
        QCOMPARE(painted.size(), expected.size());
        const QString wrong = firstDifference(painted, expected, expected.width(), expected.height(), 1);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A paint over a corner, or a new size, gives the area its own image:
    // what was shown stays where it was, the picture is no longer held.
    void ownImageKeepsTheRest_data()
    {
        QTest::addColumn<bool>("resize");
        QTest::newRow("a paint over a corner") << false;
        QTest::newRow("a larger size") << true;
    }
    void ownImageKeepsTheRest()
    {
        QFETCH(bool, resize);
        const QImage picture = cells(4, 3);
        PictureBox box;
        box.setBackColor(0x00FF00);  // green, 0x00BBGGRR
        box.Move(0, 0, 3000, 1500);
        box.showScaledRegion(picture, tw(5), tw(5), tw(30), tw(20));
        const QImage before = box.shownImage();
        QVERIFY(!picture.isDetached());
        // In device pixels: what the paint or the new size changed, and its colour.
        const double dpr = box.devicePixelRatioF();
        const QRect kept = before.rect();
        QRgb fill = qRgb(0, 0xFF, 0);
        if (resize) {
            box.setSize(3600, 1800);  // 240 x 120 pixels
        } else {
            QImage red(4, 4, QImage::Format_RGB32);
            red.fill(Qt::red);
            box.PaintPicture(red, 0, 0, tw(40), tw(30), 0, 0, tw(4), tw(4));
            fill = qRgb(0xFF, 0, 0);
        }
        const QRect painted = resize ? QRect() : QRect(QPoint(0, 0), (QSizeF(40, 30) * dpr).toSize());
        QVERIFY(picture.isDetached());
        const QImage after = box.shownImage();
        QCOMPARE(after.size(), (QSizeF(resize ? 240 : 200, resize ? 120 : 100) * dpr).toSize());
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QRgb got = after.pixel(x, y);
                const QRgb expected = kept.contains(x, y) && !painted.contains(x, y) ? before.pixel(x, y) : fill;
                if (got != expected)
                    QFAIL(qPrintable(
                        QStringLiteral("%1,%2: %3 for %4").arg(x).arg(y).arg(got, 8, 16).arg(expected, 8, 16)));
            }
        box.Cls();
        QVERIFY(!box.hasPaintedImage());
    }
};

ORBALIS_TEST_MAIN(TestPictureBox)
#include "test_picturebox.moc"
