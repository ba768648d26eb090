// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QByteArrayView>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

namespace controls {
// A hot-spot map: numbered areas of a hot-spot layer, read from a ".hsp" file.
//
// File format (UTF-8 text, one statement per line):
//
//   # anything after '#' is a comment; blank lines are ignored
//   hotspots 1                 first statement: the format and its version
//   size 415 390               the layer's size in pixels (width height)
//   spot 0 Parlement           starts hot spot 0; the name (rest of line) is optional
//   poly 10,20 60,20 60,80     one polygon of the current spot: three or more
//                              points "x,y" (pixels, decimals allowed) in the
//                              layer's own coordinates, (0,0) its top left corner;
//                              the ring closes by itself
//   poly ...                   more polygons: islands of the same hot spot
//   spot 1 ...
//
// Spots are numbered from 0, in order, without gaps; every spot has at least
// one polygon. A point lies in a spot when it lies inside one of its polygons
// (even-odd rule within a polygon, so a ring may be concave). Where spots
// overlap, the lowest number wins. Any other line is an error, reported with
// its line number.
//
// Limits, so that lighting a spot stays quick whatever the file: at most
// 64 spots, 64 polygons a spot and 4000 points a spot (all its polygons
// together), coordinates within ±100000. A file beyond them is refused like
// a malformed one.
struct HotSpot {
    QString name;
    std::vector<QPolygonF> polygons;
    QRectF bounds;
};

class HotSpotMap {
public:
    static constexpr int kMaxSpots = 64;
    static constexpr int kMaxPolygonsPerSpot = 64;
    static constexpr int kMaxPointsPerSpot = 4000;
    static constexpr double kMaxCoordinate = 100000;

    // Parses text; on error returns false and sets error to a French message
    // naming the line ("ligne 7 : point incorrect « 12;30 »").
    bool parse(QByteArrayView text, QString* error);
    // Reads a program path; a missing or bad file is a run-time error.
    static HotSpotMap load(const QString& path);

    QSize size() const { return size_; }
    int count() const { return int(spots_.size()); }
    const HotSpot& spot(int index) const { return spots_.at(std::size_t(index)); }
    // The spot under point (layer pixels), or -1.
    int hit(QPointF point) const;

private:
    QSize size_;
    std::vector<HotSpot> spots_;
    // Bounds of each polygon of each spot, to skip most rings at once.
    std::vector<std::vector<QRectF>> ringBounds_;
};
}
