// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The euro screen's 24-button toolbar, as the toolbar tests build it.
#include "controls/Toolbar.h"

#include <QStringList>

namespace testsupport {
// The fifteen states in the toolbars' order (Royaume-Uni eighth).
inline const QStringList kToolbarStates = {"Allemagne", "Autriche",   "Belgique",    "Danemark", "Espagne",
                                           "Finlande",  "France",     "Royaume-Uni", "Grèce",    "Irlande",
                                           "Italie",    "Luxembourg", "Pays-Bas",    "Portugal", "Suède"};

// Fifteen states (a group), a separator, three levels (a group), then Euro,
// Comptine (check), Calculette, Solution and Retour, with their picture numbers.
inline void addEuroButtons(Toolbar* bar)
{
    using B = ToolbarButton;
    for (int i = 0; i < 15; ++i)
        bar->addButton(kToolbarStates[i], B::tbrButtonGroup, i + 1, kToolbarStates[i]);
    bar->addButton({}, B::tbrSeparator);
    bar->addButton("Niveau1", B::tbrButtonGroup, 17, "Niveau 1");
    bar->addButton("Niveau2", B::tbrButtonGroup, 18, "Niveau 2");
    bar->addButton("Niveau3", B::tbrButtonGroup, 19, "Niveau 3");
    bar->addButton("Euro", B::tbrDefault, 21, "Euro ?");
    bar->addButton("Comptine", B::tbrCheck, 22, "Calculer en euro");
    bar->addButton("Calculette", B::tbrDefault, 23, "Calculette");
    bar->addButton("Solution", B::tbrDefault, 20, "Solution");
    bar->addButton("Retour", B::tbrDefault, 16, "Retour");
}
}
