// SPDX-License-Identifier: GPL-2.0-or-later
// Any bytes as a MIDI file: a length that is a number, or "not readable".
#include "FuzzInput.h"
#include "controls/MidiLength.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const double ms = controls::midiFileLengthMs(fuzz::bytes(data, size));
    fuzz::require(!std::isnan(ms), "a length that is not a number");
    fuzz::require(ms >= 0 || ms == -1, "a negative length");
    return 0;
}
