// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// How the program's memory goes back to the system once a screen is done
// with it.

namespace rt::memory {
// Before any thread starts: every thread allocates from the one arena the
// program has. The allocator gives back a thread arena's freed memory only
// from inside it, never from its end, and each thread that draws or decodes
// (the lit spots ahead, the clips, the tunes, the voice) may take an arena
// of its own: the large pictures they made, freed, stayed resident (some
// 25 MB over a visit at a scale of 4). The program's one arena gives back
// all it has free (giveBack).
void beforeThreads();

// The freed memory back to the system: what a closed screen or the hidden
// menu let go.
void giveBack();
}
