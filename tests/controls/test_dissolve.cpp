// SPDX-License-Identifier: GPL-2.0-or-later
// The dissolve: the new picture comes in by cells of 4 by 4 of the area's own
// pixels, in a fixed random order. Each frame shows every cell whole, either
// still old or already new, as many new as the time gone says, never one
// going back; the last frame is the new picture. Two areas dissolve with the
// same grain. At the scales of the .cmake beside it: a cell is then that many
// device pixels, and the last row and column are cut short.
#include "controls/FXShape.h"
#include "controls/ShapeClock.h"
#include "support/TestMain.h"

#include <QImage>
#include <cmath>
#include <vector>

namespace {
constexpr int kLengthMs = 800;  // parameter 200

QImage grabOf(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

QSize frameSize(QSize area, double dpr) { return (QSizeF(area) * dpr).toSize(); }

// The area filled with one colour as a grab shows it, in device pixels.
QImage frameOf(QSize area, double dpr, QColor colour)
{
    QImage img(frameSize(area, dpr), QImage::Format_ARGB32);
    img.fill(colour);
    img.setDevicePixelRatio(dpr);
    return img;
}

QImage filled(QSize size, QColor colour)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    return img;
}

// A frame read cell by cell: 1 new, 0 old, -1 a cell showing both or neither.
std::vector<int> cellsOf(const QImage& frame, QSize area, double dpr, QRgb oldColour, QRgb newColour)
{
    const int cx = (area.width() + 3) / 4, cy = (area.height() + 3) / 4;
    std::vector<int> cells(std::size_t(cx * cy), -2);
    const double cell = 4 * dpr;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            const int v = p == newColour ? 1 : p == oldColour ? 0 : -1;
            int& c = cells[std::size_t(std::min(cy - 1, int(y / cell)) * cx + std::min(cx - 1, int(x / cell)))];
            c = c == -2 ? v : (c == v ? c : -1);
        }
    return cells;
}
}

class TestDissolve : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qInfo("scale %g", FXShape().devicePixelRatioF()); }
    void cleanup() { controls::effectclock::setManual(false); }

    void cellsTurnWholeAndForGood_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("whole cells") << QSize(32, 24);
        QTest::newRow("last row and column cut short") << QSize(30, 22);
    }
    void cellsTurnWholeAndForGood()
    {
        QFETCH(QSize, size);
        controls::effectclock::setManual(true);
        FXShape a, b;
        for (FXShape* s : {&a, &b}) {
            s->resize(size);
            s->setPicture(filled(size, Qt::blue));
            s->setPictureEffect(FXShape::PictureEffectDissolve);
            s->setPictureEffectParam(200);
            s->setPicture(filled(size, Qt::yellow));
            QVERIFY(s->transitionRunning());
        }
        const double dpr = a.devicePixelRatioF();
        const QRgb oldColour = QColor(Qt::blue).rgba(), newColour = QColor(Qt::yellow).rgba();
        const std::size_t count = std::size_t(((size.width() + 3) / 4) * ((size.height() + 3) / 4));
        std::vector<int> before(count, 0);
        int at = 0;
        for (int ms : {100, 300, 301, 550, 799}) {
            controls::effectclock::advance(ms - at);
            at = ms;
            const QImage frame = grabOf(a);
            QCOMPARE(frame.size(), frameSize(size, dpr));
            const std::vector<int> cells = cellsOf(frame, size, dpr, oldColour, newColour);
            std::size_t turned = 0;
            for (std::size_t i = 0; i < count; ++i) {
                QVERIFY2(cells[i] >= 0, qPrintable(QStringLiteral("cell %1 at %2 ms is not whole").arg(i).arg(ms)));
                QVERIFY2(cells[i] >= before[i],
                         qPrintable(QStringLiteral("cell %1 went back at %2 ms").arg(i).arg(ms)));
                turned += std::size_t(cells[i]);
            }
            QCOMPARE(turned, std::size_t(std::floor(double(ms) / kLengthMs * double(count))));
            QCOMPARE(cellsOf(grabOf(b), size, dpr, oldColour, newColour), cells);  // the same grain
            before = cells;
        }
        controls::effectclock::advance(kLengthMs - at + 5);
        QTRY_VERIFY_WITH_TIMEOUT(!a.transitionRunning(), 20000);
        QCOMPARE(grabOf(a), frameOf(size, dpr, Qt::yellow));
    }

    // A new picture half-way: the frame shown then dissolves into it.
    void aPictureHalfWayDissolvesFromTheFrameShown()
    {
        controls::effectclock::setManual(true);
        const QSize size(28, 20);
        FXShape s;
        s.resize(size);
        s.setPicture(filled(size, Qt::blue));
        s.setPictureEffect(FXShape::PictureEffectDissolve);
        s.setPictureEffectParam(200);
        s.setPicture(filled(size, Qt::yellow));
        controls::effectclock::advance(kLengthMs / 2);
        const QImage half = grabOf(s);
        s.setPicture(filled(size, Qt::green));
        QCOMPARE(grabOf(s), half);  // nothing has moved yet
        controls::effectclock::advance(kLengthMs / 4);
        const QImage quarter = grabOf(s);
        int green = 0, kept = 0;
        for (int y = 0; y < half.height(); ++y)
            for (int x = 0; x < half.width(); ++x) {
                if (quarter.pixel(x, y) == QColor(Qt::green).rgba())
                    ++green;
                else if (quarter.pixel(x, y) == half.pixel(x, y))
                    ++kept;
                else
                    QFAIL("a pixel neither of the frame shown nor of the new picture");
            }
        QVERIFY(green > 0 && kept > 0);
        controls::effectclock::advance(kLengthMs);
        QTRY_VERIFY_WITH_TIMEOUT(!s.transitionRunning(), 20000);
        QCOMPARE(grabOf(s), frameOf(size, s.devicePixelRatioF(), Qt::green));
    }
};

ORBALIS_TEST_MAIN(TestDissolve)
#include "test_dissolve.moc"
