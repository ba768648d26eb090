// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls/HotSpotMap.h"

#include "runtime/Files.h"
#include "runtime/RuntimeError.h"

#include <QByteArray>
#include <QList>
#include <charconv>
#include <cmath>
#include <system_error>

namespace controls {
namespace {
// The error text for line n, as the run-time error shows it.
QString lineError(int line, const QString& what) { return QStringLiteral("ligne %1 : %2").arg(line).arg(what); }

QString quoted(QByteArrayView text) { return QStringLiteral("« %1 »").arg(QString::fromUtf8(text)); }

// A plain decimal number: an optional sign, digits, an optional fraction.
// Exponents, "nan" and "inf" are not coordinates a map editor writes.
bool parseNumber(QByteArrayView text, double* value)
{
    if (text.isEmpty())
        return false;
    qsizetype i = 0;
    if (text[0] == '-' || text[0] == '+')
        ++i;
    bool digits = false;
    bool dot = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !dot)
            dot = true;
        else
            return false;
    }
    if (!digits)
        return false;
    // Read in place: a map has thousands of numbers, and a copy of each
    // for the toolkit's reader was most of the map's loading time.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, *value);
    return error == std::errc() && end == last && std::isfinite(*value);
}

bool parseInt(QByteArrayView text, int* value)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    *value = QByteArray(text.data(), text.size()).toInt();
    return true;
}

// Even-odd test of one ring: a point is inside when a ray to its right
// crosses the ring an odd number of times. Edges count half-open in y, so a
// vertex on the ray is crossed once and shared borders of two rings do not
// double-count.
bool ringContains(const QPolygonF& ring, QPointF p)
{
    bool inside = false;
    const qsizetype n = ring.size();
    const QPointF* pts = ring.constData();
    for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
        const QPointF& a = pts[i];
        const QPointF& b = pts[j];
        if ((a.y() > p.y()) != (b.y() > p.y())) {
            const double x = a.x() + (p.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            if (p.x() < x)
                inside = !inside;
        }
    }
    return inside;
}

// The words of a line, separated by blanks.
QList<QByteArrayView> splitWords(QByteArrayView line)
{
    QList<QByteArrayView> words;
    for (qsizetype i = 0; i < line.size();) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        qsizetype j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t')
            ++j;
        if (j > i)
            words.append(line.sliced(i, j - i));
        i = j;
    }
    return words;
}

// "size w h": the map's size; the error text, or empty.
QString readSize(const QList<QByteArrayView>& words, QByteArrayView line, QSize* size)
{
    int w = 0, h = 0;
    if (words.size() != 3 || !parseInt(words[1], &w) || !parseInt(words[2], &h) || w <= 0 || h <= 0)
        return QStringLiteral("taille incorrecte %1 (attendu : size largeur hauteur)").arg(quoted(line));
    *size = QSize(w, h);
    return {};
}

// "spot n [name]", n the next number expected; the error text, or empty.
QString readSpot(const QList<QByteArrayView>& words, QByteArrayView line, int expected, HotSpot* spot)
{
    int number = -1;
    if (words.size() < 2 || !parseInt(words[1], &number))
        return QStringLiteral("numéro de zone incorrect %1").arg(quoted(line));
    if (number >= HotSpotMap::kMaxSpots)
        return QStringLiteral("trop de zones : %1 au plus").arg(HotSpotMap::kMaxSpots);
    if (number != expected)
        return QStringLiteral("zone %1 attendue, zone %2 trouvée").arg(expected).arg(number);
    if (words.size() > 2) {
        const qsizetype nameStart = words[2].data() - line.data();
        spot->name = QString::fromUtf8(line.sliced(nameStart)).trimmed();
    }
    return {};
}

// "poly x,y x,y ...": one ring of at least three points, written open or
// closed; the error text, or empty.
QString readRing(const QList<QByteArrayView>& words, QPolygonF* ring)
{
    ring->reserve(words.size() - 1);
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QByteArrayView w = words[i];
        const qsizetype comma = w.indexOf(',');
        double x = 0, y = 0;
        if (comma < 0 || !parseNumber(w.first(comma), &x) || !parseNumber(w.sliced(comma + 1), &y))
            return QStringLiteral("point incorrect %1").arg(quoted(w));
        if (std::abs(x) > HotSpotMap::kMaxCoordinate || std::abs(y) > HotSpotMap::kMaxCoordinate)
            return QStringLiteral("point hors limites %1").arg(quoted(w));
        ring->append(QPointF(x, y));
    }
    if (ring->size() > 1 && ring->first() == ring->last())
        ring->removeLast();  // a ring written closed
    if (ring->size() < 3)
        return QStringLiteral("un polygone demande au moins trois points");
    return {};
}

// Whether spot number index may take one more ring; the error text, or empty.
QString ringFits(const HotSpot& spot, qsizetype index, const QPolygonF& ring)
{
    if (spot.polygons.size() >= std::size_t(HotSpotMap::kMaxPolygonsPerSpot))
        return QStringLiteral("trop de polygones dans la zone %1 : %2 au plus")
            .arg(index)
            .arg(HotSpotMap::kMaxPolygonsPerSpot);
    qsizetype points = ring.size();
    for (const QPolygonF& other : spot.polygons)
        points += other.size();
    if (points > HotSpotMap::kMaxPointsPerSpot)
        return QStringLiteral("trop de points dans la zone %1 : %2 au plus")
            .arg(index)
            .arg(HotSpotMap::kMaxPointsPerSpot);
    return {};
}
}

bool HotSpotMap::parse(QByteArrayView text, QString* error)
{
    size_ = {};
    spots_.clear();
    ringBounds_.clear();
    auto failAt = [&](int line, const QString& what) {
        if (error)
            *error = lineError(line, what);
        size_ = {};
        spots_.clear();
        ringBounds_.clear();
        return false;
    };

    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);

    bool header = false;
    bool haveSize = false;
    int lineNo = 0;
    int spotLine = 0;  // line of the current spot, to report a spot left empty
    int lastLine = 1;  // the last statement, where a file that stops short is reported
    qsizetype pos = 0;
    while (pos <= text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0)
            line = line.first(hash);
        line = line.trimmed();
        if (line.isEmpty()) {
            if (end == text.size())
                break;
            continue;
        }

        const QList<QByteArrayView> words = splitWords(line);
        const QByteArrayView keyword = words.first();
        lastLine = lineNo;

        if (!header) {
            if (keyword != "hotspots")
                return failAt(
                    lineNo,
                    QStringLiteral("le fichier doit commencer par « hotspots 1 », trouvé %1").arg(quoted(line)));
            if (words.size() != 2 || words[1] != "1")
                return failAt(lineNo, QStringLiteral("version de format inconnue %1").arg(quoted(line)));
            header = true;
        } else if (keyword == "size") {
            if (haveSize)
                return failAt(lineNo, QStringLiteral("taille déjà donnée"));
            if (!spots_.empty())
                return failAt(lineNo, QStringLiteral("la taille doit précéder les zones"));
            if (const QString e = readSize(words, line, &size_); !e.isEmpty())
                return failAt(lineNo, e);
            haveSize = true;
        } else if (keyword == "spot") {
            if (!haveSize)
                return failAt(lineNo, QStringLiteral("taille manquante avant la première zone"));
            if (!spots_.empty() && spots_.back().polygons.empty())
                return failAt(spotLine, QStringLiteral("la zone %1 n'a aucun polygone").arg(spots_.size() - 1));
            HotSpot spot;
            if (const QString e = readSpot(words, line, int(spots_.size()), &spot); !e.isEmpty())
                return failAt(lineNo, e);
            spots_.push_back(std::move(spot));
            ringBounds_.emplace_back();
            spotLine = lineNo;
        } else if (keyword == "poly") {
            if (spots_.empty())
                return failAt(lineNo, QStringLiteral("polygone hors d'une zone (« spot » manquant)"));
            QPolygonF ring;
            if (const QString e = readRing(words, &ring); !e.isEmpty())
                return failAt(lineNo, e);
            HotSpot& spot = spots_.back();
            if (const QString e = ringFits(spot, qsizetype(spots_.size()) - 1, ring); !e.isEmpty())
                return failAt(lineNo, e);
            const QRectF bounds = ring.boundingRect();
            spot.bounds = spot.polygons.empty() ? bounds : spot.bounds.united(bounds);
            spot.polygons.push_back(std::move(ring));
            ringBounds_.back().push_back(bounds);
        } else {
            return failAt(lineNo, QStringLiteral("instruction inconnue %1").arg(quoted(keyword)));
        }
        if (end == text.size())
            break;
    }

    if (!header)
        return failAt(lastLine, QStringLiteral("fichier vide (« hotspots 1 » attendu)"));
    if (!haveSize)
        return failAt(lastLine, QStringLiteral("taille manquante"));
    if (spots_.empty())
        return failAt(lastLine, QStringLiteral("le fichier ne définit aucune zone"));
    if (spots_.back().polygons.empty())
        return failAt(spotLine, QStringLiteral("la zone %1 n'a aucun polygone").arg(spots_.size() - 1));
    if (error)
        error->clear();
    return true;
}

HotSpotMap HotSpotMap::load(const QString& path)
{
    const QByteArray bytes = rt::readFileBytes(path, rt::FileKind::HotSpots);
    HotSpotMap map;
    QString error;
    if (!map.parse(bytes, &error))
        rt::fail(rt::ErrorKind::BadFileFormat, path, error);
    return map;
}

int HotSpotMap::hit(QPointF point) const
{
    if (point.x() < 0 || point.y() < 0 || point.x() >= size_.width() || point.y() >= size_.height())
        return -1;
    for (std::size_t s = 0; s < spots_.size(); ++s) {
        const HotSpot& spot = spots_[s];
        const QRectF& b = spot.bounds;
        if (point.x() < b.left() || point.x() > b.right() || point.y() < b.top() || point.y() > b.bottom())
            continue;
        const std::vector<QRectF>& rb = ringBounds_[s];
        for (std::size_t r = 0; r < spot.polygons.size(); ++r) {
            const QRectF& q = rb[r];
            if (point.x() < q.left() || point.x() > q.right() || point.y() < q.top() || point.y() > q.bottom())
                continue;
            if (ringContains(spot.polygons[r], point))
                return int(s);
        }
    }
    return -1;
}
}
