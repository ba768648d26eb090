// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "shell/Ecrans.h"

#include <span>

// The program's screens: one row each, in the order of the menu's hot spots.
// A new screen is its folder and one row here.
namespace app {
std::span<const Ecrans::Ecran> ecrans();
}
