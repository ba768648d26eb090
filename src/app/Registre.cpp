// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/Registre.h"

#include "anthem/frmMusic.h"
#include "euro/frmEuro.h"
#include "maps/CarteEurope.h"
#include "maps/frmEtat.h"
#include "puzzle/frmPuzzle1.h"
#include "quiz/frmQuiz.h"
#include "readers/frmEcole.h"
#include "readers/frmMode.h"
#include "readers/frmParlement.h"
#include "readers/frmTable.h"
#include "readers/frmUnion.h"
#include "runtime/Form.h"

#include <array>
#include <type_traits>

namespace app {
namespace {
using Ecrans::Ecran;

// The identity sheet's picture, made ahead while the menu waits, is let go
// before another screen loads: the menu hides only once that screen is shown,
// and the picture would add to its memory meanwhile.
template <class F> void montrer()
{
    if constexpr (!std::is_same_v<F, frmEtat>)
        frmEtat::OublierFond();
    rt::frm<F>().Show();
}
template <class F> rt::Form* charge() { return rt::isLoaded<F>() ? &rt::frm<F>() : nullptr; }
template <class F> void fermer()
{
    if (rt::isLoaded<F>())
        delete rt::formSlot<F>().data();
}

// One row: hot spot, window, title on the menu's picture.
template <class F> constexpr Ecran ligne(int zone, const char* titre)
{
    return {zone, &F::staticMetaObject, titre, &montrer<F>, &charge<F>, &fermer<F>};
}

constexpr Ecran kEcrans[] = {
    ligne<frmParlement>(0, "Le Parlement"),
    ligne<frmCrtPolitique>(1, "Carte politique"),
    ligne<frmPuzzle1>(2, "Puzzle"),
    ligne<frmEuro>(3, "L'euro"),
    ligne<frmEcole>(4, "L'école"),
    ligne<frmEtat>(5, "Fiche d'identité"),
    ligne<frmMode>(6, "Costumes"),
    ligne<frmUnion>(7, "Histoire de l'Union"),
    ligne<frmMusic>(8, "L'hymne européen"),
    ligne<frmTable>(9, "À table !"),
    ligne<frmQuiz>(10, "Quiz"),
    ligne<frmCrtPhysique>(11, "Carte physique"),
};

// Each row's hot spot is its place in the table.
constexpr bool enOrdre()
{
    int i = 0;
    for (const Ecran& e : kEcrans)
        if (e.zone != i++)
            return false;
    return true;
}
static_assert(enOrdre(), "a row's hot spot is its place in the table");
}

std::span<const Ecrans::Ecran> ecrans() { return kEcrans; }
}
