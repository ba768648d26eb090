// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Ecrans.h"

#include "runtime/Form.h"

#include <QPointer>
#include <vector>

namespace Ecrans {
namespace {
std::span<const Ecran> gTable;
std::vector<Ouverture> gRemplacements;
QPointer<rt::Form> gActivite;  // the screen the menu opened last

Ouverture ouverture(int h)
{
    if (h < 0 || h >= nombre())
        return nullptr;
    const auto i = std::size_t(h);
    return gRemplacements[i] ? gRemplacements[i] : gTable[i].ouvrir;
}
}

void inscrire(std::span<const Ecran> t)
{
    gTable = t;
    gRemplacements.assign(t.size(), nullptr);
}

std::span<const Ecran> table() { return gTable; }

int nombre() { return int(gTable.size()); }

bool aUnEcran(int h) { return ouverture(h) != nullptr; }

bool estActivite(const rt::Form* form) { return form && form == gActivite.data(); }

void remplacerEcran(int h, Ouverture o)
{
    if (h >= 0 && h < nombre())
        gRemplacements[std::size_t(h)] = o;
}

bool OuvrirEcran(int h)
{
    const Ouverture o = ouverture(h);
    if (!o)
        return false;
    o();
    gActivite = rt::Form::activeForm();
    return true;
}
}
