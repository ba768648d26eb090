// SPDX-License-Identifier: GPL-2.0-or-later
#include "maps/Placement.h"

#include "controls/FXShape.h"
#include "runtime/Form.h"
#include "runtime/Keyboard.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace maps {
namespace {
QRect ecran(const QWidget* w)
{
    const QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Keeps [debut, debut + longueur) on [bas, haut], its start first.
int borne(int debut, int longueur, int bas, int haut) { return std::max(bas, std::min(debut, haut + 1 - longueur)); }

long long aire(const QRegion& r)
{
    long long n = 0;
    for (const QRect& q : r)
        n += (long long)q.width() * q.height();
    return n;
}

// The pixels of each spot of a layer, tested at their middles as a click is.
std::vector<QRegion> taches(const FXShape* calque)
{
    const int n = calque->hotSpotMap().count();
    const QSize taille = calque->size();
    std::vector<QImage> masques;
    for (int i = 0; i < n; ++i) {
        masques.emplace_back(taille, QImage::Format_MonoLSB);
        // A bitmap's region is its black pixels.
        masques.back().setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        masques.back().fill(0);
    }
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x) {
            const int s = calque->hotSpotAt(QPointF(x + 0.5, y + 0.5));
            if (s >= 0 && s < n)
                masques[std::size_t(s)].setPixel(x, y, 1);
        }
    std::vector<QRegion> out;
    for (const QImage& m : masques)
        out.emplace_back(QBitmap::fromImage(m));
    return out;
}

// Each thing weighs the same whatever its size (Luxembourg as much as
// France): a pixel of it weighs its share of the thing, in units of 2^-20 so
// that sums are exact and equal places tie exactly.
constexpr long long kUnite = 1 << 20;

// Sums of the pixels' weights over rectangles of the screen, kept for the
// part of it where there is something to click.
class Poids {
public:
    Poids(const Cibles& cibles, const QRect& ecran)
    {
        for (const QRegion& c : cibles)
            zone_ |= c.boundingRect();
        zone_ &= ecran;
        const int w = zone_.width(), h = zone_.height();
        // s(x, y) is the weight of [0, x) × [0, y) of the zone: first each
        // pixel's weight at (x + 1, y + 1), then summed in place.
        somme_.assign(std::size_t(w + 1) * std::size_t(h + 1), 0);
        for (const QRegion& c : cibles) {
            const long long a = aire(c);
            if (a == 0)
                continue;
            const long long poids = std::max(1LL, kUnite / a);
            for (const QRect& q : c.intersected(zone_))
                for (int y = q.top(); y <= q.bottom(); ++y)
                    for (int x = q.left(); x <= q.right(); ++x)
                        at(x - zone_.left() + 1, y - zone_.top() + 1) += poids;
        }
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x)
                at(x, y) += at(x - 1, y) + at(x, y - 1) - at(x - 1, y - 1);
    }

    long long sur(const QRect& r) const
    {
        const QRect q = r.intersected(zone_).translated(-zone_.topLeft());
        if (q.isEmpty())
            return 0;
        return val(q.right() + 1, q.bottom() + 1) - val(q.left(), q.bottom() + 1) - val(q.right() + 1, q.top()) +
               val(q.left(), q.top());
    }

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(zone_.width() + 1) + std::size_t(x); }
    long long& at(int x, int y) { return somme_[index(x, y)]; }
    long long val(int x, int y) const { return somme_[index(x, y)]; }
    QRect zone_;
    std::vector<long long> somme_;
};

// The starts tried along one axis: every few pixels from bas to haut, both
// ends included (the corners, which hide the least of a neighbour alone).
std::vector<int> departs(int bas, int haut)
{
    constexpr int kPas = 4;
    std::vector<int> out;
    if (haut < bas)
        return {bas};
    for (int v = bas; v < haut; v += kPas)
        out.push_back(v);
    out.push_back(haut);
    return out;
}

long long chevauchement(const QRect& a, const QRect& b)
{
    const QRect q = a.intersected(b);
    return q.isEmpty() ? 0 : (long long)q.width() * q.height();
}
}

Cibles cibles(const QWidget* form)
{
    Cibles out;
    if (!form)
        return out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(form) || !w->isEnabled())
            continue;
        rt::keys::Target* t = rt::keys::targetOf(w);
        if (!t)
            continue;
        const QPoint origine = w->mapTo(form, QPoint(0, 0));
        const auto* calque = qobject_cast<const FXShape*>(w);
        if (calque && calque->isHotSpotLayer()) {
            for (const QRegion& r : taches(calque))
                out.push_back(r.translated(origine).intersected(form->rect()));
            continue;
        }
        for (int i = 0; i < t->keyItems(w); ++i)
            if (t->keyAvailable(w, i))
                out.emplace_back(t->keyRect(w, i).translated(origine).intersected(form->rect()));
    }
    return out;
}

double couverture(const Cibles& cibles, const QRect& fenetre)
{
    double n = 0;
    for (const QRegion& c : cibles) {
        const long long a = aire(c);
        if (a > 0)
            n += double(aire(c.intersected(fenetre))) / double(a);
    }
    return n;
}

// Beside voisin where a side has room for the whole window; none otherwise.
static std::optional<QPoint> cotePlace(QSize size, const QRect& v, const QRect& area)
{
    const int w = size.width();
    const int h = size.height();
    const int y = borne(v.top(), h, area.top(), area.bottom());
    const int x = borne(v.left(), w, area.left(), area.right());
    if (area.right() - v.right() >= w)
        return QPoint(v.right() + 1, y);
    if (v.left() - area.left() >= w)
        return QPoint(v.left() - w, y);
    if (area.bottom() - v.bottom() >= h)
        return QPoint(x, v.bottom() + 1);
    if (v.top() - area.top() >= h)
        return QPoint(x, v.top() - h);
    return std::nullopt;
}

QPoint positionACote(QSize size, const QRect& v, const QRect& area, const Cibles& cibles)
{
    if (const std::optional<QPoint> libre = cotePlace(size, v, area))
        return *libre;
    const int w = size.width();
    const int h = size.height();
    const int droite = area.right() - v.right();  // free columns right of voisin
    const int gauche = v.left() - area.left();
    const int dessous = area.bottom() - v.bottom();
    const int dessus = v.top() - area.top();

    // No side is wide enough: the window has to lie over voisin somewhere.
    const int x0 = area.left(), x1 = std::max(x0, area.right() + 1 - w);
    const int y0 = area.top(), y1 = std::max(y0, area.bottom() + 1 - h);
    const QPoint coin(droite >= gauche ? x1 : x0, dessous > dessus ? y1 : y0);
    const Poids poids(cibles, area);
    // Compared as a whole: what it hides, how much of voisin, how far from
    // the corner, then top before bottom and left before right.
    using Cle = std::tuple<long long, long long, int, int, int>;
    QPoint meilleur = coin;
    Cle cle{};
    bool premier = true;
    for (const int cy : departs(y0, y1))
        for (const int cx : departs(x0, x1)) {
            const QRect r(cx, cy, w, h);
            const Cle c{poids.sur(r), chevauchement(r, v), std::abs(cx - coin.x()) + std::abs(cy - coin.y()), cy, cx};
            if (premier || c < cle) {
                cle = c;
                meilleur = {cx, cy};
                premier = false;
            }
        }
    return meilleur;
}

void aCote(QWidget* window, const QWidget* voisin, const std::vector<const QWidget*>& aussi)
{
    if (!voisin || !voisin->isVisible()) {
        rt::auCentre(window);
        return;
    }
    // Reading what can be clicked takes a few tens of milliseconds: only
    // when the window has to lie over its screen.
    const QRect area = ecran(voisin);
    if (const std::optional<QPoint> libre = cotePlace(window->size(), voisin->frameGeometry(), area)) {
        window->move(*libre);
        return;
    }
    // In screen pixels: each form's own, from the corner of its client area.
    Cibles tout;
    std::vector<const QWidget*> formes{voisin};
    formes.insert(formes.end(), aussi.begin(), aussi.end());
    for (const QWidget* f : formes)
        if (f)
            for (const QRegion& r : cibles(f))
                tout.push_back(r.translated(f->geometry().topLeft()));
    window->move(positionACote(window->size(), voisin->frameGeometry(), area, tout));
}
}
