// SPDX-License-Identifier: GPL-2.0-or-later
// Draws the main menu: the 640×480 picture, the highlight image of its
// hot-spot layer (the same pictures, lit) and the hot-spot map, all from one
// geometry so that each hot spot covers exactly its picture.
//
//   gen_sommaire <png folder> <hot-spot map path>
//
// writes <png folder>/sommaire.png (640×480), <png folder>/sommaire2.png
// (415×390, the layer's area) and the map; generate.sh turns the PNGs into GIFs.
#include "app/Registre.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <iterator>

namespace {
// The hot-spot layer's place in the window.
constexpr int kLayerX = 120, kLayerY = 49, kLayerW = 415, kLayerH = 390;
constexpr int kCols = 4, kRows = 3;
constexpr double kMargin = 6, kGap = 7, kRadius = 14;

const QColor kBlue(0x00, 0x33, 0x99);
const QColor kYellow(0xFF, 0xCC, 0x00);
const QColor kRed(0xE8, 0x4A, 0x5F);
const QColor kGreen(0x4C, 0xB9, 0x44);
const QColor kSky(0x3A, 0x7B, 0xD5);
const QColor kInk(0x22, 0x2E, 0x50);

QFont boldFont(double pixels)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qRound(pixels));
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Set while the lit pictures are drawn: yellow stars then get a golden rim so
// that they stay visible on the yellow tile.
bool gLit = false;

QPainterPath star(QPointF c, double outer, double inner = -1, double turn = -90)
{
    if (inner < 0)
        inner = outer * 0.4;
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(turn + i * 36.0);
        const double r = (i % 2) ? inner : outer;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

void fillStar(QPainter& p, const QPainterPath& shape, const QColor& colour)
{
    if (gLit && colour == QColor(0xFF, 0xCC, 0x00)) {
        p.save();
        p.setPen(QPen(QColor(0xC0, 0x70, 0x00), 1.2));
        p.setBrush(colour);
        p.drawPath(shape);
        p.restore();
    } else {
        p.fillPath(shape, colour);
    }
}

void starRing(QPainter& p, QPointF c, double radius, double starSize, const QColor& colour)
{
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(-90 + i * 30.0);
        fillStar(p, star(QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a)), starSize), colour);
    }
}

QPen outline(const QColor& c, double w = 2) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// ---- the twelve pictures, each in a 100×100 box -------------------------------

void drawParlement(QPainter& p)
{
    const QColor stone(0xF2, 0xF5, 0xFB), shade(0x7A, 0x8B, 0xB0);
    p.setPen(outline(shade, 1.6));
    p.setBrush(QColor(0xC9, 0xD3, 0xE6));
    p.drawRect(QRectF(4, 88, 92, 8));
    p.drawRect(QRectF(9, 81, 82, 7));
    p.setBrush(stone);
    p.drawRect(QRectF(14, 75, 72, 6));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(19 + i * 13.5, 44, 8, 31));
    p.drawRect(QRectF(11, 37, 78, 7));
    p.drawPolygon(QPolygonF({QPointF(9, 37), QPointF(50, 15), QPointF(91, 37)}));
    // A little flag of blue and gold on the roof.
    p.setPen(outline(kInk, 1.6));
    p.drawLine(QPointF(50, 15), QPointF(50, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(50.5, 1.5, 20, 13));
    starRing(p, QPointF(60.5, 8), 4.2, 1.3, kYellow);
    fillStar(p, star(QPointF(50, 29), 4.5), kYellow);
}

void drawCartePolitique(QPainter& p)
{
    const QPolygonF a({QPointF(6, 20), QPointF(35, 12), QPointF(35, 84), QPointF(6, 92)});
    const QPolygonF b({QPointF(35, 12), QPointF(65, 20), QPointF(65, 92), QPointF(35, 84)});
    const QPolygonF c({QPointF(65, 20), QPointF(94, 12), QPointF(94, 84), QPointF(65, 92)});
    QPainterPath sheet;
    sheet.addPolygon(a);
    sheet.addPolygon(b);
    sheet.addPolygon(c);
    sheet = sheet.simplified();
    p.fillPath(sheet, QColor(0xBF, 0xE3, 0xFF));
    p.save();
    p.setClipPath(sheet);
    p.setPen(outline(Qt::white, 1.5));
    auto blob = [&](const QColor& col, std::initializer_list<QPointF> pts) {
        p.setBrush(col);
        p.drawPolygon(QPolygonF(pts));
    };
    blob(QColor(0x9B, 0xD7, 0x7A), {{8, 40}, {30, 30}, {40, 44}, {30, 62}, {12, 60}});
    blob(QColor(0xFF, 0xB3, 0x5C), {{30, 30}, {52, 24}, {60, 40}, {40, 44}});
    blob(QColor(0xF4, 0x8F, 0xB1), {{40, 44}, {60, 40}, {66, 60}, {48, 72}, {30, 62}});
    blob(QColor(0xFF, 0xE0, 0x66), {{60, 40}, {84, 30}, {92, 52}, {66, 60}});
    blob(QColor(0xB3, 0x9D, 0xDB), {{66, 60}, {92, 52}, {90, 80}, {70, 84}, {48, 72}});
    blob(QColor(0x9B, 0xD7, 0x7A), {{12, 66}, {28, 68}, {24, 84}, {10, 82}});
    p.restore();
    // The folds.
    p.fillPath(
        [&] {
            QPainterPath q;
            q.addPolygon(b);
            return q;
        }(),
        QColor(0, 0, 0, 28));
    p.setPen(outline(QColor(0x5A, 0x7F, 0xB5), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sheet);
    p.drawLine(QPointF(35, 12), QPointF(35, 84));
    p.drawLine(QPointF(65, 20), QPointF(65, 92));
    // Two flags on pins.
    auto pin = [&](QPointF foot, const std::function<void(const QRectF&)>& cloth) {
        p.setPen(outline(kInk, 1.8));
        p.drawLine(foot, foot - QPointF(0, 24));
        const QRectF r(foot.x(), foot.y() - 24, 20, 13);
        cloth(r);
        p.setPen(outline(kInk, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(foot, 2.6, 2.6);
    };
    pin(QPointF(22, 54), [&](const QRectF& r) {
        const double w = r.width() / 3;
        p.fillRect(QRectF(r.x(), r.y(), w, r.height()), QColor(0x00, 0x55, 0xA4));
        p.fillRect(QRectF(r.x() + w, r.y(), w, r.height()), Qt::white);
        p.fillRect(QRectF(r.x() + 2 * w, r.y(), w, r.height()), QColor(0xEF, 0x41, 0x35));
    });
    pin(QPointF(70, 70), [&](const QRectF& r) {
        const double w = r.width() / 3;
        p.fillRect(QRectF(r.x(), r.y(), w, r.height()), QColor(0x00, 0x92, 0x46));
        p.fillRect(QRectF(r.x() + w, r.y(), w, r.height()), Qt::white);
        p.fillRect(QRectF(r.x() + 2 * w, r.y(), w, r.height()), QColor(0xCE, 0x2B, 0x37));
    });
}

void drawPuzzle(QPainter& p)
{
    const double s = 34, x0 = 14, y0 = 14, k = 7.5;
    auto square = [&](int col, int row) {
        QPainterPath q;
        q.addRect(QRectF(x0 + col * s, y0 + row * s, s, s));
        return q;
    };
    auto knob = [&](QPointF c) {
        QPainterPath q;
        q.addEllipse(c, k, k);
        return q;
    };
    const QPointF k01(x0 + s, y0 + s / 2);    // between top left and top right
    const QPointF k13(x0 + 1.5 * s, y0 + s);  // top right and bottom right
    const QPointF k02(x0 + s / 2, y0 + s);    // top left and bottom left
    const QPointF k23(x0 + s, y0 + 1.5 * s);  // bottom left and bottom right
    QPainterPath p0 = square(0, 0).united(knob(k01)).subtracted(knob(k02));
    QPainterPath p1 = square(1, 0).subtracted(knob(k01)).united(knob(k13));
    QPainterPath p2 = square(0, 1).united(knob(k02)).subtracted(knob(k23));
    QPainterPath p3 = square(1, 1).subtracted(knob(k13)).united(knob(k23));
    // The last piece is on its way to its place.
    p3.translate(7, 6);
    p.setPen(outline(Qt::white, 2.4));
    const std::pair<QPainterPath*, QColor> pieces[] = {{&p0, kRed}, {&p1, kYellow}, {&p2, kSky}, {&p3, kGreen}};
    for (const auto& [path, colour] : pieces) {
        QLinearGradient g(path->boundingRect().topLeft(), path->boundingRect().bottomRight());
        g.setColorAt(0, colour.lighter(125));
        g.setColorAt(1, colour);
        p.setBrush(g);
        p.drawPath(*path);
    }
}

void drawEuro(QPainter& p)
{
    p.save();
    p.translate(36, 36);
    p.rotate(-14);
    p.setPen(outline(QColor(0x3E, 0x6F, 0xB8), 1.6));
    p.setBrush(QColor(0xA8, 0xCC, 0xF5));
    p.drawRoundedRect(QRectF(-32, -20, 64, 40), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-27, -15, 54, 30), 3, 3);
    p.setFont(boldFont(15));
    p.setPen(QColor(0x2A, 0x55, 0x9A));
    p.drawText(QRectF(-27, -15, 30, 30), Qt::AlignCenter, QStringLiteral("20"));
    starRing(p, QPointF(14, 0), 8, 1.6, kYellow);
    p.restore();

    const QPointF c(60, 62);
    QRadialGradient g(c - QPointF(10, 10), 38);
    g.setColorAt(0, QColor(0xFF, 0xF0, 0xA0));
    g.setColorAt(0.6, QColor(0xFF, 0xCC, 0x20));
    g.setColorAt(1, QColor(0xD9, 0x9A, 0x00));
    p.setPen(outline(QColor(0xB0, 0x7A, 0x00), 2));
    p.setBrush(g);
    p.drawEllipse(c, 32, 32);
    p.setPen(outline(QColor(0xC8, 0x92, 0x00), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 25.5, 25.5);
    p.setFont(boldFont(38));
    p.setPen(QColor(0x8A, 0x5A, 0x00));
    p.drawText(QRectF(c.x() - 30, c.y() - 30, 60, 60), Qt::AlignCenter, QStringLiteral("€"));
}

void drawEcole(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawRoundedRect(QRectF(4, 88, 92, 8), 3, 3);
    p.setPen(outline(QColor(0xB0, 0x8A, 0x50), 1.6));
    p.setBrush(QColor(0xFF, 0xF1, 0xC9));
    p.drawRect(QRectF(16, 44, 68, 45));
    p.drawRect(QRectF(43, 6, 14, 15));
    p.setPen(outline(QColor(0xA8, 0x30, 0x40), 1.6));
    p.setBrush(kRed);
    p.drawPolygon(QPolygonF({QPointF(8, 47), QPointF(50, 18), QPointF(92, 47)}));
    p.drawPolygon(QPolygonF({QPointF(40, 8), QPointF(50, 0), QPointF(60, 8)}));
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(50, 15), 3.5, 3.5);
    // The clock on the gable.
    p.setPen(outline(kInk, 1.4));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 35), 7, 7);
    p.drawLine(QPointF(50, 35), QPointF(50, 30));
    p.drawLine(QPointF(50, 35), QPointF(54, 35));
    // Windows and door.
    p.setPen(outline(Qt::white, 1.6));
    p.setBrush(QColor(0x8F, 0xCB, 0xFF));
    for (double x : {22.0, 64.0}) {
        p.drawRect(QRectF(x, 54, 14, 14));
        p.drawLine(QPointF(x + 7, 54), QPointF(x + 7, 68));
        p.drawLine(QPointF(x, 61), QPointF(x + 14, 61));
    }
    p.setPen(outline(QColor(0x6B, 0x42, 0x1E), 1.4));
    p.setBrush(QColor(0x9C, 0x62, 0x30));
    QPainterPath door;
    door.moveTo(42, 89);
    door.lineTo(42, 70);
    door.arcTo(QRectF(42, 63, 16, 14), 180, -180);
    door.lineTo(58, 89);
    door.closeSubpath();
    p.drawPath(door);
    p.setBrush(kYellow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(54.5, 80), 1.5, 1.5);
}

void drawFiche(QPainter& p)
{
    p.setPen(outline(QColor(0x7A, 0x8B, 0xB0), 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 18, 88, 64), 7, 7);
    QPainterPath band;
    band.addRoundedRect(QRectF(6, 18, 88, 18), 7, 7);
    band.addRect(QRectF(6, 28, 88, 8));
    p.fillPath(band.simplified(), kBlue);
    starRing(p, QPointF(18, 27), 5, 1.4, kYellow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(32 + i * 20, 25, 16, 4), 2, 2);
    // The photo.
    p.setBrush(QColor(0xDD, 0xE6, 0xFF));
    p.drawRoundedRect(QRectF(13, 42, 26, 33), 3, 3);
    p.setBrush(QColor(0xF6, 0xC9, 0xA0));
    p.drawEllipse(QPointF(26, 53), 6.5, 7);
    p.setBrush(kSky);
    QPainterPath body;
    body.moveTo(15, 75);
    body.cubicTo(15, 62, 37, 62, 37, 75);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(0x8A, 0x5A, 0x2B));
    p.drawChord(QRectF(19.5, 45.5, 13, 12), 0, 180 * 16);
    // The written lines.
    p.setBrush(QColor(0xB8, 0xC4, 0xDE));
    p.drawRoundedRect(QRectF(46, 45, 40, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(46, 56, 32, 5), 2.5, 2.5);
    p.drawRoundedRect(QRectF(46, 67, 38, 5), 2.5, 2.5);
}

void drawCostumes(QPainter& p)
{
    const QColor skin(0xF6, 0xC9, 0xA0), hair(0x8A, 0x5A, 0x2B);
    p.setPen(Qt::NoPen);
    // Braids behind the head.
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(35, 18, 6, 22), 3, 3);
    p.drawRoundedRect(QRectF(59, 18, 6, 22), 3, 3);
    // Sleeves and arms.
    p.setPen(outline(QColor(0xB8, 0xC4, 0xDE), 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(28, 34, 14, 20));
    p.drawEllipse(QRectF(58, 34, 14, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(33, 58), 4, 4);
    p.drawEllipse(QPointF(67, 58), 4, 4);
    // Skirt, bodice, apron.
    QPainterPath skirt;
    skirt.moveTo(40, 52);
    skirt.lineTo(60, 52);
    skirt.lineTo(80, 88);
    skirt.quadTo(50, 94, 20, 88);
    skirt.closeSubpath();
    p.setPen(outline(QColor(0xA8, 0x30, 0x40), 1.4));
    p.setBrush(kRed);
    p.drawPath(skirt);
    p.save();
    p.setClipPath(skirt);
    p.setPen(outline(kYellow, 3));
    p.drawLine(QPointF(10, 80), QPointF(90, 80));
    p.setPen(outline(kGreen, 2));
    p.drawLine(QPointF(10, 85), QPointF(90, 85));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({QPointF(40, 33), QPointF(60, 33), QPointF(58, 54), QPointF(42, 54)}));
    p.setBrush(kYellow);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(50, 38 + i * 6), 1.6, 1.6);
    p.setPen(outline(QColor(0xB8, 0xC4, 0xDE), 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(44, 55), QPointF(56, 55), QPointF(61, 82), QPointF(39, 82)}));
    // Shoes.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QRectF(38, 89, 10, 6));
    p.drawEllipse(QRectF(52, 89, 10, 6));
    // Head and hair, then a flowered head-dress.
    p.setBrush(skin);
    p.drawEllipse(QPointF(50, 21), 10, 11);
    p.setBrush(hair);
    p.drawChord(QRectF(39.5, 9.5, 21, 18), 0, 180 * 16);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(46, 22), 1.3, 1.5);
    p.drawEllipse(QPointF(54, 22), 1.3, 1.5);
    p.setPen(outline(QColor(0xC0, 0x50, 0x50), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(46, 23, 8, 6), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    const QColor flowers[] = {kRed, kYellow, kSky, kYellow, kRed};
    for (int i = 0; i < 5; ++i)
        p.fillPath(star(QPointF(40 + i * 5, 9 + std::abs(i - 2) * 1.8), 4, 2.2), flowers[i]);
}

void drawHistoire(QPainter& p)
{
    starRing(p, QPointF(50, 22), 15, 3.6, kYellow);
    // Cover, then the two pages.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    QPainterPath cover;
    cover.moveTo(50, 48);
    cover.quadTo(28, 38, 4, 44);
    cover.lineTo(4, 94);
    cover.quadTo(28, 88, 50, 97);
    cover.quadTo(72, 88, 96, 94);
    cover.lineTo(96, 44);
    cover.quadTo(72, 38, 50, 48);
    p.drawPath(cover);
    p.setPen(outline(QColor(0xB8, 0x9B, 0x5E), 1.4));
    p.setBrush(QColor(0xFF, 0xF8, 0xE1));
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(50, 47);
        page.quadTo(50 + side * 22, 38, 50 + side * 43, 43);
        page.lineTo(50 + side * 43, 89);
        page.quadTo(50 + side * 22, 84, 50, 93);
        page.closeSubpath();
        p.drawPath(page);
    }
    p.setFont(boldFont(13));
    p.setPen(kRed);
    p.drawText(QRectF(10, 50, 38, 18), Qt::AlignCenter, QStringLiteral("1957"));
    p.setPen(outline(QColor(0xC9, 0xB7, 0x8E), 2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(13, 72 + i * 6), QPointF(44, 73 + i * 6));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(56, 52 + i * 7), QPointF(88, 51 + i * 7));
}

void drawHymne(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    auto head = [&](QPointF c) {
        p.save();
        p.translate(c);
        p.rotate(-22);
        p.drawEllipse(QPointF(0, 0), 12, 8.5);
        p.restore();
    };
    head(QPointF(30, 76));
    head(QPointF(72, 66));
    p.drawRect(QRectF(38.5, 24, 5, 52));
    p.drawRect(QRectF(80.5, 14, 5, 52));
    QPainterPath beam;
    beam.moveTo(38.5, 24);
    beam.lineTo(85.5, 14);
    beam.lineTo(85.5, 26);
    beam.lineTo(38.5, 36);
    beam.closeSubpath();
    p.drawPath(beam);
    p.restore();
    fillStar(p, star(QPointF(14, 26), 8), kYellow);
    fillStar(p, star(QPointF(62, 42), 5), kYellow);
    fillStar(p, star(QPointF(90, 86), 6), kYellow);
}

void drawTable(QPainter& p)
{
    const QColor metal(0x9A, 0xA8, 0xC2);
    // Fork.
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(8.5, 44, 5, 44), 2.5, 2.5);
    QPainterPath fork;
    fork.moveTo(4, 16);
    fork.lineTo(4, 36);
    fork.quadTo(4, 46, 11, 46);
    fork.quadTo(18, 46, 18, 36);
    fork.lineTo(18, 16);
    fork.lineTo(16, 16);
    fork.lineTo(16, 32);
    fork.lineTo(13, 32);
    fork.lineTo(13, 16);
    fork.lineTo(9, 16);
    fork.lineTo(9, 32);
    fork.lineTo(6, 32);
    fork.lineTo(6, 16);
    fork.closeSubpath();
    p.drawPath(fork);
    // Knife.
    QPainterPath knife;
    knife.moveTo(88, 16);
    knife.quadTo(97, 30, 93, 52);
    knife.lineTo(88, 52);
    knife.closeSubpath();
    p.drawPath(knife);
    p.drawRoundedRect(QRectF(86.5, 50, 5, 38), 2.5, 2.5);
    // The plate.
    p.setPen(outline(QColor(0xB8, 0xC4, 0xDE), 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 54), 31, 31);
    p.setBrush(QColor(0xEE, 0xF2, 0xFA));
    p.drawEllipse(QPointF(50, 54), 22, 22);
    // Cheese, salad, tomato.
    p.setPen(outline(QColor(0xD9, 0x9A, 0x00), 1.2));
    p.setBrush(QColor(0xFF, 0xD8, 0x4A));
    p.drawPolygon(QPolygonF({QPointF(34, 62), QPointF(56, 62), QPointF(56, 48)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xB8, 0x20));
    p.drawEllipse(QPointF(50, 58), 2.2, 2.2);
    p.drawEllipse(QPointF(45, 61), 1.5, 1.5);
    p.setBrush(kGreen);
    p.save();
    p.translate(44, 44);
    p.rotate(-30);
    p.drawEllipse(QPointF(0, 0), 10, 6);
    p.restore();
    p.setPen(outline(QColor(0xB0, 0x20, 0x30), 1.2));
    p.setBrush(QColor(0xF0, 0x40, 0x40));
    p.drawEllipse(QPointF(60, 66), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x8B, 0x2E));
    p.drawPath(star(QPointF(60, 59), 4, 1.6));
}

void drawQuiz(QPainter& p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(8, 8, 84, 66), 18, 18);
    QPainterPath tail;
    tail.moveTo(26, 70);
    tail.lineTo(20, 94);
    tail.lineTo(46, 72);
    tail.closeSubpath();
    bubble = bubble.united(tail);
    p.setPen(outline(QColor(0xD9, 0x9A, 0x00), 2));
    p.setBrush(kYellow);
    p.drawPath(bubble);
    p.setFont(boldFont(58));
    p.setPen(kBlue);
    p.drawText(QRectF(8, 4, 84, 72), Qt::AlignCenter, QStringLiteral("?"));
    p.fillPath(star(QPointF(80, 22), 5), Qt::white);
}

void drawCartePhysique(QPainter& p)
{
    QPainterPath sea;
    sea.addRoundedRect(QRectF(4, 12, 92, 80), 8, 8);
    p.fillPath(sea, QColor(0x8F, 0xD0, 0xF5));
    p.save();
    p.setClipPath(sea);
    p.setPen(outline(QColor(255, 255, 255, 160), 1.5));
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(10 + i * 12, 76 + (i % 2) * 4, 10, 6), 0, 180 * 16);
    QPainterPath land;
    land.moveTo(14, 70);
    land.cubicTo(8, 50, 24, 26, 48, 24);
    land.cubicTo(70, 20, 98, 32, 90, 56);
    land.cubicTo(86, 70, 70, 74, 60, 86);
    land.cubicTo(48, 96, 22, 86, 14, 70);
    p.setPen(outline(QColor(0x3E, 0x8E, 0x3A), 1.4));
    p.setBrush(QColor(0x86, 0xCF, 0x6E));
    p.drawPath(land);
    // Mountains with snow.
    auto mountain = [&](double x, double base, double w, double h) {
        const QPolygonF m({QPointF(x - w / 2, base), QPointF(x, base - h), QPointF(x + w / 2, base)});
        p.setPen(outline(QColor(0x7A, 0x52, 0x30), 1.2));
        p.setBrush(QColor(0xB5, 0x83, 0x55));
        p.drawPolygon(m);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(x - w * 0.16, base - h * 0.68), QPointF(x, base - h),
                                 QPointF(x + w * 0.16, base - h * 0.68), QPointF(x + w * 0.05, base - h * 0.6),
                                 QPointF(x - w * 0.05, base - h * 0.7)}));
    };
    mountain(40, 58, 34, 30);
    mountain(62, 60, 30, 24);
    mountain(26, 66, 20, 14);
    // A river to the sea.
    p.setPen(outline(QColor(0x3A, 0x9B, 0xE0), 2.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath river;
    river.moveTo(52, 62);
    river.cubicTo(46, 72, 60, 76, 52, 92);
    p.drawPath(river);
    p.restore();
    p.setPen(outline(QColor(0x3E, 0x7F, 0xC0), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sea);
}

struct Topic {
    void (*draw)(QPainter&);
};

// In hot-spot order, 0 to 11, laid out row by row; the name the child reads
// is the screen's title in the program's table of screens.
const Topic kTopics[] = {
    {drawParlement}, {drawCartePolitique}, {drawPuzzle}, {drawEuro},  {drawEcole}, {drawFiche},
    {drawCostumes},  {drawHistoire},       {drawHymne},  {drawTable}, {drawQuiz},  {drawCartePhysique},
};
constexpr int kTiles = int(std::size(kTopics));
static_assert(kTiles == kCols * kRows, "one tile a place of the grid");

QString label(int index) { return QString::fromUtf8(app::ecrans()[std::size_t(index)].titre); }

// A tile's rectangle in the layer's coordinates.
QRectF tileRect(int index)
{
    const double w = (kLayerW - 2 * kMargin - (kCols - 1) * kGap) / kCols;
    const double h = (kLayerH - 2 * kMargin - (kRows - 1) * kGap) / kRows;
    const int col = index % kCols, row = index / kCols;
    return QRectF(kMargin + col * (w + kGap), kMargin + row * (h + kGap), w, h);
}

QPainterPath tilePath(int index)
{
    QPainterPath p;
    p.addRoundedRect(tileRect(index), kRadius, kRadius);
    return p;
}

void drawLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& colour)
{
    // The largest size up to 15 px at which the name fits its box.
    for (double px = 15; px >= 10; px -= 0.5) {
        const QFont f = boldFont(px);
        const QFontMetricsF fm(f);
        const QRectF need = fm.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.width() <= box.width() && need.height() <= box.height()) {
            p.setFont(f);
            break;
        }
    }
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void drawTile(QPainter& p, int index, bool lit)
{
    const QRectF r = tileRect(index);
    const QPainterPath path = tilePath(index);
    // A soft shadow under resting tiles; lit tiles glow instead.
    if (!lit) {
        QPainterPath shadow = path.translated(2, 3);
        p.fillPath(shadow, QColor(0, 0, 0, 60));
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (lit) {
        g.setColorAt(0, QColor(0xFF, 0xF3, 0xB0));
        g.setColorAt(1, kYellow);
    } else {
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xDC, 0xE6, 0xFF));
    }
    p.fillPath(path, g);
    p.setBrush(Qt::NoBrush);
    if (lit) {
        p.setPen(QPen(Qt::white, 5));
        p.drawPath(path);
        p.setPen(QPen(QColor(0xFF, 0x99, 0x00), 2));
        p.drawPath(tilePath(index).translated(0, 0));
    } else {
        p.setPen(QPen(kYellow, 2.5));
        p.drawPath(path);
    }

    // The picture, a little larger when lit.
    const QRectF pic(r.x() + 6, r.y() + 6, r.width() - 12, r.height() - 46);
    const double scale = std::min(pic.width(), pic.height()) / 100.0 * (lit ? 1.07 : 1.0);
    p.save();
    p.setClipPath(path);
    p.translate(pic.center());
    p.scale(scale, scale);
    p.translate(-50, -50);
    kTopics[index].draw(p);
    p.restore();

    const QRectF labelBox(r.x() + 4, r.bottom() - 40, r.width() - 8, 36);
    drawLabel(p, labelBox, label(index), lit ? QColor(0x00, 0x22, 0x77) : kBlue);
}

void drawBackground(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0, QColor(0x1A, 0x4F, 0xC0));
    sky.setColorAt(0.5, kBlue);
    sky.setColorAt(1, QColor(0x00, 0x26, 0x75));
    p.fillRect(QRect(0, 0, 640, 480), sky);
    QRadialGradient glow(QPointF(320, 240), 330);
    glow.setColorAt(0, QColor(255, 255, 255, 40));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, 640, 480), glow);

    // Small stars scattered in the margins.
    const QPointF sparkles[] = {{14, 18},  {100, 14}, {560, 16},  {622, 40},  {36, 70},  {604, 118},
                                {12, 392}, {96, 404}, {548, 404}, {626, 396}, {70, 232}, {590, 260}};
    for (const QPointF& s : sparkles)
        p.fillPath(star(s, 3.5), QColor(0xFF, 0xE6, 0x80, 200));

    // The title, between two rings of stars.
    p.setFont(boldFont(34));
    const QString title = QStringLiteral("Orbalis");
    const double tw = QFontMetricsF(p.font()).horizontalAdvance(title);
    const QRectF titleBox(320 - tw / 2, 2, tw, 44);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(titleBox.translated(2, 2), Qt::AlignCenter, title);
    p.setPen(kYellow);
    p.drawText(titleBox, Qt::AlignCenter, title);
    starRing(p, QPointF(titleBox.left() - 34, 25), 14, 3.2, kYellow);
    starRing(p, QPointF(titleBox.right() + 34, 25), 14, 3.2, kYellow);

    // Left margin: the flag of Europe on its pole.
    p.setPen(outline(QColor(0xC9, 0xD3, 0xE6), 4));
    p.drawLine(QPointF(28, 96), QPointF(28, 400));
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(28, 94), 5, 5);
    p.setBrush(QColor(0x5A, 0x6B, 0x90));
    p.drawRoundedRect(QRectF(18, 398, 20, 8), 3, 3);
    QPainterPath flag;
    flag.moveTo(30, 104);
    flag.cubicTo(55, 94, 75, 116, 104, 104);
    flag.lineTo(104, 164);
    flag.cubicTo(75, 176, 55, 154, 30, 164);
    flag.closeSubpath();
    p.setPen(outline(Qt::white, 2.5));
    p.setBrush(QColor(0x00, 0x2B, 0x8A));
    p.drawPath(flag);
    starRing(p, QPointF(67, 134), 19, 3.4, kYellow);

    // Right margin: a balloon in blue and gold.
    const QPointF bc(585, 200);
    QPainterPath envelope;
    envelope.moveTo(bc.x(), bc.y() + 62);
    envelope.cubicTo(bc.x() - 20, bc.y() + 40, bc.x() - 44, bc.y() + 10, bc.x() - 44, bc.y() - 18);
    envelope.cubicTo(bc.x() - 44, bc.y() - 46, bc.x() - 24, bc.y() - 64, bc.x(), bc.y() - 64);
    envelope.cubicTo(bc.x() + 24, bc.y() - 64, bc.x() + 44, bc.y() - 46, bc.x() + 44, bc.y() - 18);
    envelope.cubicTo(bc.x() + 44, bc.y() + 10, bc.x() + 20, bc.y() + 40, bc.x(), bc.y() + 62);
    p.save();
    p.setClipPath(envelope);
    for (int i = 0; i < 6; ++i) {
        p.fillRect(QRectF(bc.x() - 44 + i * 88.0 / 6, bc.y() - 70, 88.0 / 6 + 0.5, 140),
                   i % 2 ? kYellow : QColor(0x1E, 0x5A, 0xD8));
    }
    QRadialGradient shine(bc - QPointF(16, 24), 60);
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(bc.x() - 50, bc.y() - 70, 100, 140), shine);
    p.restore();
    p.setPen(outline(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(envelope);
    p.setPen(outline(QColor(0xC9, 0xD3, 0xE6), 1.5));
    p.drawLine(QPointF(bc.x() - 8, bc.y() + 56), QPointF(bc.x() - 9, bc.y() + 78));
    p.drawLine(QPointF(bc.x() + 8, bc.y() + 56), QPointF(bc.x() + 9, bc.y() + 78));
    p.setPen(outline(QColor(0x6B, 0x42, 0x1E), 1.5));
    p.setBrush(QColor(0xB0, 0x7A, 0x45));
    p.drawRoundedRect(QRectF(bc.x() - 11, bc.y() + 78, 22, 15), 3, 3);
    // A few clouds.
    auto cloud = [&](QPointF c, double s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 215));
        p.drawEllipse(c, 14 * s, 9 * s);
        p.drawEllipse(c + QPointF(-13 * s, 4 * s), 10 * s, 7 * s);
        p.drawEllipse(c + QPointF(13 * s, 4 * s), 11 * s, 7 * s);
        p.drawRoundedRect(QRectF(c.x() - 22 * s, c.y() + 2 * s, 46 * s, 10 * s), 5 * s, 5 * s);
    };
    cloud(QPointF(594, 330), 1.0);
    cloud(QPointF(566, 92), 0.7);
    cloud(QPointF(66, 232 + 60), 0.9);

    // A word of welcome between the two small buttons.
    p.setFont(boldFont(16));
    p.setPen(Qt::white);
    p.drawText(QRectF(kLayerX, kLayerY + kLayerH + 2, kLayerW, 480 - (kLayerY + kLayerH) - 4), Qt::AlignCenter,
               QStringLiteral("Clique sur une image pour commencer !"));
}

// zoom 2 draws the same picture with twice the pixels each way (the twin
// "<name>@2x.gif" drawn on screens of a scale of 1.5 or more).
QImage render(bool lit, int zoom = 1)
{
    QImage img(640 * zoom, 480 * zoom, QImage::Format_RGB32);
    QPainter p(&img);
    p.scale(zoom, zoom);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    gLit = false;
    drawBackground(p);
    gLit = lit;
    p.translate(kLayerX, kLayerY);
    for (int i = 0; i < kTiles; ++i)
        drawTile(p, i, lit);
    p.end();
    return img;
}

QString number(double v) { return QString::number(v, 'f', 1).replace(QStringLiteral(".0"), QString()); }

bool writeMap(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&f);
    out << "# The main menu's twelve pictures, written by gen_sommaire (content/sommaire).\n";
    out << "hotspots 1\n";
    out << "size " << kLayerW << ' ' << kLayerH << '\n';
    for (int i = 0; i < kTiles; ++i) {
        // Named as the child reads it: a screen reader says this name.
        out << "spot " << i << ' ' << label(i) << '\n';
        // The rounded tile, flattened to a polygon and closed by the reader.
        QPolygonF poly = tilePath(i).toFillPolygon();
        if (poly.size() > 1 && poly.first() == poly.last())
            poly.removeLast();
        out << "poly";
        QPointF last(-1e9, -1e9);
        for (const QPointF& pt : poly) {
            const QPointF rounded(std::round(pt.x() * 10) / 10, std::round(pt.y() * 10) / 10);
            if (rounded == last)
                continue;
            last = rounded;
            out << ' ' << number(rounded.x()) << ',' << number(rounded.y());
        }
        out << '\n';
    }
    return true;
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_sommaire <png folder> <hot-spot map>\n");
        return 2;
    }
    for (const char* font : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                             "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"})
        if (QFile::exists(QString::fromUtf8(font)))
            QFontDatabase::addApplicationFont(QString::fromUtf8(font));
    if (int(app::ecrans().size()) != kTiles) {
        std::fprintf(stderr, "gen_sommaire: %d screens in the program, %d pictures here\n", int(app::ecrans().size()),
                     kTiles);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const int zoom : {1, 2}) {
        const QString suffix = zoom == 1 ? QString() : QStringLiteral("@2x");
        const QImage menu = render(false, zoom);
        const QImage lit = render(true, zoom).copy(kLayerX * zoom, kLayerY * zoom, kLayerW * zoom, kLayerH * zoom);
        if (!menu.save(folder + QStringLiteral("/sommaire") + suffix + QStringLiteral(".png")) ||
            !lit.save(folder + QStringLiteral("/sommaire2") + suffix + QStringLiteral(".png"))) {
            std::fprintf(stderr, "gen_sommaire: cannot write the pictures in %s\n", argv[1]);
            return 1;
        }
    }
    if (!writeMap(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "gen_sommaire: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
