// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Each state's capital in a map's layer, by hot spot, as the map's generator
// placed it (content/geo/capitals-<map>.txt): for the end-to-end tests that
// point at a state on the political or the physical map. Empty when the file
// cannot be read.
//
//   const QList<QPointF> caps = e2e::capitals(QStringLiteral("physique"));
#include <QFile>
#include <QList>
#include <QPointF>
#include <QString>

namespace e2e {
inline QList<QPointF> capitals(const QString& map)
{
    QFile f(QStringLiteral(ORBALIS_DATA_DIR "/../content/geo/capitals-") + map + QStringLiteral(".txt"));
    QList<QPointF> out(15);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> t = line.simplified().split(' ');
        if (t.size() >= 4 && !line.startsWith('#'))
            out[t[0].toInt()] = QPointF(t[t.size() - 2].toDouble(), t[t.size() - 1].toDouble());
    }
    return out;
}
}
