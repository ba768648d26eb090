#pragma once
#include <QByteArray>

namespace controls {
// Playing length in milliseconds of a Standard MIDI File: the latest
// end-of-track over all tracks, timed through the tempo changes of every
// track (or through the SMPTE frame rate of an SMPTE division). Returns a
// negative value when the data is not a MIDI file that can be read through.
double midiFileLengthMs(const QByteArray& data);
}
