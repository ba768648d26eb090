// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/Mixer.h"

#include <QLibrary>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace rt::audio {
const Mixer* loadMixer()
{
    static const Mixer* loaded = [] {
        static QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
        static QLibrary mixer(QStringLiteral("SDL2_mixer-2.0"), 0);
        if (!sdl.load() || !mixer.load()) {
            std::fprintf(stderr, "Orbalis: bibliothèques du son introuvables, le programme reste muet\n");
            return static_cast<const Mixer*>(nullptr);
        }
        static Mixer m;
        bool all = true;
        auto find = [&](auto& slot, const char* name) {
            QFunctionPointer f = (name[0] == 'S' ? sdl : mixer).resolve(name);
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(f);
            all = all && f;
        };
#define ORBALIS_MIXER_FIND(name) find(m.name, #name);
        ORBALIS_MIXER_CALLS(ORBALIS_MIXER_FIND)
#undef ORBALIS_MIXER_FIND
        return all ? static_cast<const Mixer*>(&m) : nullptr;
    }();
    return loaded;
}

const Mixer& mix()
{
    const Mixer* m = loadMixer();
    if (!m)
        std::abort();  // only reached after a successful open
    return *m;
}
}
