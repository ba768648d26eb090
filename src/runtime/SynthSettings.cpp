// SPDX-License-Identifier: GPL-2.0-or-later
// The synthesiser the mixer makes for each MIDI tune would hold every sample
// of its sound font in memory and room for 256 voices, and the mixer passes
// no settings on to it. So the program makes that settings object itself:
// it exports the library's constructor under the library's own name, the
// mixer's call comes here (the program is searched before the libraries it
// opens), and this makes the library's object and sets two values on it.
// Samples are then read when a tune first chooses an instrument (an anthem
// uses a few of the font's 128), and 128 voices are kept: every tune of the
// data folder renders the same with 128 as with 256, for 7 MB less.
#include "runtime/SynthSettings.h"

#if defined(__linux__)
#include <atomic>
#include <dlfcn.h>

extern "C" {
struct OrbalisSynthSettings;
__attribute__((visibility("default"))) OrbalisSynthSettings* new_fluid_settings();
}

namespace {
std::atomic<int> gMade{0};

using New = OrbalisSynthSettings* (*)();
using SetInt = int (*)(OrbalisSynthSettings*, const char*, int);

// The synthesiser library the mixer has loaded (this is only ever called by
// it, so it is there), under the names Debian has given it.
void* synthLibrary()
{
    for (const char* name : {"libfluidsynth.so.3", "libfluidsynth.so.2", "libfluidsynth.so"})
        if (void* lib = dlopen(name, RTLD_LAZY | RTLD_NOLOAD))
            return lib;
    return nullptr;
}
}

extern "C" OrbalisSynthSettings* new_fluid_settings()
{
    static void* const lib = synthLibrary();
    static const New make = lib ? reinterpret_cast<New>(dlsym(lib, "new_fluid_settings")) : nullptr;
    static const SetInt setInt = lib ? reinterpret_cast<SetInt>(dlsym(lib, "fluid_settings_setint")) : nullptr;
    if (!make || make == &new_fluid_settings)
        return nullptr;  // no synthesiser: the tune does not load, as without one
    OrbalisSynthSettings* settings = make();
    if (settings && setInt) {
        setInt(settings, "synth.dynamic-sample-loading", 1);
        setInt(settings, "synth.polyphony", 128);
        ++gMade;
    }
    return settings;
}

namespace rt::audio {
int synthSettingsMade() { return gMade; }
}
#else
namespace rt::audio {
int synthSettingsMade() { return 0; }
}
#endif
