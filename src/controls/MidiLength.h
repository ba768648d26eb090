// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <QByteArray>
#include <cstdint>
#include <limits>

namespace controls {
// Playing length in milliseconds of a Standard MIDI File: the latest
// end-of-track over all tracks, timed through the tempo changes of every
// track (or through the SMPTE frame rate of an SMPTE division). Returns a
// negative value when the data is not a MIDI file that can be read through.
double midiFileLengthMs(const QByteArray& data);

// The same walk, stopped once more than maxEvents events have gone by (the
// tracks' events together): then tooManyEvents, and no length.
struct MidiScan {
    double lengthMs = -1;
    bool tooManyEvents = false;
};
MidiScan scanMidiFile(const QByteArray& data, std::uint64_t maxEvents = std::numeric_limits<std::uint64_t>::max());
}
