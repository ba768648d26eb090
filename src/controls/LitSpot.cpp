// SPDX-License-Identifier: GPL-2.0-or-later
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
    // sum / n for every sum a window can hold, looked up rather than divided.
    std::vector<uchar> byN(std::size_t(255 * n + 1));
    for (std::size_t s = 0; s < byN.size(); ++s)
        byN[s] = uchar(int(s) / n);
    auto blurLine = [&](auto at, int length) {
        int sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += i >= 0 && i < length ? *at(i) : 0;
        for (int i = 0; i < length; ++i) {
            line[std::size_t(i)] = byN[std::size_t(sum)];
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
    // Along the columns, all of them at once, row by row: a running sum per
    // column (reading down a column at a time misses the cache at every pixel).
    if (h == 0 || w == 0)
        return;
    const QImage in = mask.copy();
    std::vector<int> sum(std::size_t(w), 0);
    for (int i = 0; i <= r && i < h; ++i) {
        const uchar* src = in.constScanLine(i);
        for (int x = 0; x < w; ++x)
            sum[std::size_t(x)] += src[x];
    }
    for (int y = 0; y < h; ++y) {
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] = byN[std::size_t(sum[std::size_t(x)])];
        if (const int add = y + r + 1; add < h) {
            const uchar* src = in.constScanLine(add);
            for (int x = 0; x < w; ++x)
                sum[std::size_t(x)] += src[x];
        }
        if (const int drop = y - r; drop >= 0) {
            const uchar* src = in.constScanLine(drop);
            for (int x = 0; x < w; ++x)
                sum[std::size_t(x)] -= src[x];
        }
    }
}

namespace {
// The least of each window of 2r + 1 values along a line, the line read as
// if beyond its ends lay values that never win, at three comparisons a value
// whatever r: blocks of the window's length, their running least from the
// left and from the right, and each window covering the end of one block and
// the start of the next.
template <class Get, class Put>
void leastAlong(int length, int r, Get get, Put put, std::vector<uchar>& fromLeft, std::vector<uchar>& fromRight)
{
    const int k = 2 * r + 1;
    const int padded = ((length + 2 * r + k - 1) / k) * k;
    fromLeft.resize(std::size_t(padded));
    fromRight.resize(std::size_t(padded));
    const auto at = [&](int i) { return i >= r && i < length + r ? get(i - r) : uchar(255); };
    for (int i = 0; i < padded; ++i)
        fromLeft[std::size_t(i)] = i % k == 0 ? at(i) : std::min(fromLeft[std::size_t(i - 1)], at(i));
    for (int i = padded - 1; i >= 0; --i)
        fromRight[std::size_t(i)] =
            i % k == k - 1 || i == padded - 1 ? at(i) : std::min(fromRight[std::size_t(i + 1)], at(i));
    for (int x = 0; x < length; ++x)  // the window [x - r, x + r] is [x, x + 2r] of the padded line
        put(x, std::min(fromRight[std::size_t(x)], fromLeft[std::size_t(x + 2 * r)]));
}
}

QImage eroded(const QImage& mask, int r)
{
    const int w = mask.width();
    const int h = mask.height();
    r = std::max(1, r);
    std::vector<uchar> left, right;
    // The least along rows, then along columns: a square neighbourhood.
    QImage rows(mask.size(), QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        const uchar* in = mask.constScanLine(y);
        uchar* o = rows.scanLine(y);
        leastAlong(
            w, r, [in](int i) { return in[i]; }, [o](int i, uchar v) { o[i] = v; }, left, right);
    }
    QImage out(mask.size(), QImage::Format_Alpha8);
    const uchar* bits = rows.constBits();
    const qsizetype inStride = rows.bytesPerLine();
    uchar* outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    for (int x = 0; x < w; ++x)
        leastAlong(
            h, r, [&](int i) { return bits[i * inStride + x]; },
            [&](int i, uchar v) { outBits[i * outStride + x] = v; }, left, right);
    // The border's r pixels are cleared: nothing beyond the mask is inside.
    for (int y = 0; y < h; ++y) {
        uchar* o = out.scanLine(y);
        if (y < r || y >= h - r) {
            std::fill(o, o + w, uchar(0));
            continue;
        }
        std::fill(o, o + std::min(r, w), uchar(0));
        std::fill(o + std::max(0, w - r), o + w, uchar(0));
    }
    return out;
}

namespace {
// v / 255 for v in [0, 255 * 255], without a division.
inline int by255(int v) { return (v + 1 + (v >> 8)) >> 8; }
}

void paintThrough(QImage& image, const QImage& weight, QColor colour, int alpha)
{
    const QRgb c = colour.rgb();
    const int cr = qRed(c), cg = qGreen(c), cb = qBlue(c);
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* wt = weight.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int a = by255(wt[x] * alpha);
            if (a == 0)
                continue;
            const QRgb d = px[x];
            // Source over, premultiplied.
            const int inv = 255 - a;
            px[x] = qRgba(by255(cr * a + qRed(d) * inv), by255(cg * a + qGreen(d) * inv),
                          by255(cb * a + qBlue(d) * inv), a + by255(qAlpha(d) * inv));
        }
    }
}
}
