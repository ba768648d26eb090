#include "controls/LitSpot.h"

#include <algorithm>
#include <cmath>

namespace controls::litspot {
namespace {
// A sample index within [0, samples], from a position that may lie far off
// the area (clamped before it becomes an integer).
int toSample(double at, int samples) { return int(std::clamp(at, 0.0, double(samples))); }
}

QImage coverage(const std::vector<QPolygonF>& rings, const QTransform& toWidget, const QRect& area, int sub)
{
    const int kSub = std::clamp(sub, 1, 4);  // samples a pixel, each way
    const int w = area.width();
    const int h = area.height();
    QImage mask(area.size(), QImage::Format_Alpha8);
    mask.fill(0);
    if (w <= 0 || h <= 0)
        return mask;
    const int samples = w * kSub;
    struct Ring {
        QPolygonF points;
        int from, to;  // the samples of a row it may cover
    };
    std::vector<Ring> mapped;
    mapped.reserve(rings.size());
    for (const QPolygonF& r : rings) {
        QPolygonF p = toWidget.map(r).translated(-area.topLeft());
        const QRectF b = p.boundingRect();
        const int from = toSample(std::floor(b.left() * kSub), samples);
        const int to = toSample(std::ceil(b.right() * kSub) + 1, samples);
        mapped.push_back({std::move(p), from, to});
    }
    // Even-odd without sorting: each crossing flips the samples after it; a
    // running parity along the row then tells inside from outside.
    std::vector<quint8> flip(std::size_t(samples) + 1, 0);
    std::vector<quint8> inside(std::size_t(samples), 0);  // one sample row, the rings together
    std::vector<quint16> count(std::size_t(w), 0);        // samples covered, per pixel of the row
    for (int y = 0; y < h; ++y) {
        std::fill(count.begin(), count.end(), 0);
        for (int sy = 0; sy < kSub; ++sy) {
            const double py = y + (sy + 0.5) / kSub;
            std::fill(inside.begin(), inside.end(), 0);
            for (const Ring& ring : mapped) {
                const qsizetype n = ring.points.size();
                const QPointF* pts = ring.points.constData();
                bool crossed = false;
                for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
                    const QPointF& a = pts[i];
                    const QPointF& b = pts[j];
                    if ((a.y() > py) != (b.y() > py)) {
                        // Edges half-open in y, as in the hit test; a sample is
                        // inside when its centre lies right of an odd number of crossings.
                        const double x = a.x() + (py - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
                        const int at = toSample(std::ceil(x * kSub - 0.5), samples);
                        flip[std::size_t(at)] ^= 1;
                        crossed = true;
                    }
                }
                if (!crossed)
                    continue;
                quint8 parity = 0;
                for (int i = 0; i < ring.from; ++i) {  // crossings left of the ring's bounds
                    parity ^= flip[std::size_t(i)];
                    flip[std::size_t(i)] = 0;
                }
                for (int i = ring.from; i < ring.to; ++i) {
                    parity ^= flip[std::size_t(i)];
                    flip[std::size_t(i)] = 0;
                    inside[std::size_t(i)] |= parity;
                }
                for (int i = ring.to; i <= samples; ++i)
                    flip[std::size_t(i)] = 0;
            }
            for (int x = 0; x < w; ++x) {
                const quint8* s = inside.data() + x * kSub;
                int n = 0;
                for (int k = 0; k < kSub; ++k)
                    n += s[k];
                count[std::size_t(x)] += quint16(n);
            }
        }
        uchar* row = mask.scanLine(y);
        for (int x = 0; x < w; ++x)
            row[x] = uchar(std::min(255, count[std::size_t(x)] * 255 / (kSub * kSub)));
    }
    return mask;
}

void boxBlur(QImage& mask, int r)
{
    const int w = mask.width();
    const int h = mask.height();
    std::vector<int> line(std::size_t(std::max(w, h)));
    const int n = 2 * r + 1;
    auto blurLine = [&](auto at, int length) {
        int sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += i >= 0 && i < length ? *at(i) : 0;
        for (int i = 0; i < length; ++i) {
            line[std::size_t(i)] = sum / n;
            const int out = i - r;
            const int in = i + r + 1;
            sum += (in < length ? *at(in) : 0) - (out >= 0 ? *at(out) : 0);
        }
        for (int i = 0; i < length; ++i)
            *at(i) = uchar(line[std::size_t(i)]);
    };
    for (int y = 0; y < h; ++y) {
        uchar* row = mask.scanLine(y);
        blurLine([row](int i) { return row + i; }, w);
    }
    uchar* bits = mask.bits();
    const qsizetype stride = mask.bytesPerLine();
    for (int x = 0; x < w; ++x)
        blurLine([bits, stride, x](int i) { return bits + i * stride + x; }, h);
}

QImage eroded(const QImage& mask, int r)
{
    const int w = mask.width();
    const int h = mask.height();
    r = std::max(1, r);
    // The least along rows, then along columns: a square neighbourhood.
    QImage rows(mask.size(), QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        const uchar* in = mask.constScanLine(y);
        uchar* o = rows.scanLine(y);
        for (int x = 0; x < w; ++x) {
            uchar m = 255;
            for (int k = std::max(0, x - r), end = std::min(w - 1, x + r); k <= end; ++k)
                m = std::min(m, in[k]);
            o[x] = m;
        }
    }
    QImage out(mask.size(), QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        uchar* o = out.scanLine(y);
        if (y < r || y >= h - r) {
            std::fill(o, o + w, uchar(0));
            continue;
        }
        std::copy(rows.constScanLine(y - r), rows.constScanLine(y - r) + w, o);
        for (int k = y - r + 1; k <= y + r; ++k) {
            const uchar* in = rows.constScanLine(k);
            for (int x = 0; x < w; ++x)
                o[x] = std::min(o[x], in[x]);
        }
        std::fill(o, o + std::min(r, w), uchar(0));
        std::fill(o + std::max(0, w - r), o + w, uchar(0));
    }
    return out;
}

void paintThrough(QImage& image, const QImage& weight, QColor colour, int alpha)
{
    const QRgb c = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* wt = weight.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int a = wt[x] * alpha / 255;
            if (a == 0)
                continue;
            const QRgb d = px[x];
            // Source over, premultiplied.
            const int inv = 255 - a;
            px[x] = qRgba((qRed(c) * a + qRed(d) * inv) / 255, (qGreen(c) * a + qGreen(d) * inv) / 255,
                          (qBlue(c) * a + qBlue(d) * inv) / 255, a + qAlpha(d) * inv / 255);
        }
    }
}
}
