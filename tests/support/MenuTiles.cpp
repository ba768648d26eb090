// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/MenuTiles.h"

#include "controls/FXShape.h"
#include "shell/Module1.h"
#include "shell/frmSommaire.h"

namespace e2e {
MenuTiles::MenuTiles()
{
    const QString data = QStringLiteral(ORBALIS_DATA_DIR);
    const QString before = Module1::Chemin;
    Module1::Chemin = data;
    {
        frmSommaire menu;
        layer_ = menu.FXShape1->geometry().topLeft();
    }
    Module1::Chemin = before;
    map_ = controls::HotSpotMap::load(data + QStringLiteral("\\Hspot\\Hspot.HSP"));
}

QRect MenuTiles::spot(int h) const { return map_.spot(h).bounds.toAlignedRect().translated(layer_); }

QPoint MenuTiles::centre(int h) const { return layer_ + map_.spot(h).bounds.center().toPoint(); }
}
