// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The settings the program gives the MIDI synthesiser (runtime/SynthSettings.cpp).
namespace rt::audio {
// How many synthesiser settings objects the program has made and set so far
// (0 where the mixer's synthesiser cannot be reached this way).
int synthSettingsMade();
}
