// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

// The sound libraries are not linked into the program: with their own chain
// (synthesiser, sound servers, decoders) they would slow every start, and the
// menu needs them only after it has painted. They are opened with the audio
// output, and their calls go through this table.
namespace rt::audio {
#define ORBALIS_MIXER_CALLS(X)                                                                                         \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_SetHintWithPriority)                                                                                         \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_QuitSubSystem)                                                                                               \
    X(SDL_GetCurrentAudioDriver)                                                                                       \
    X(SDL_RWFromConstMem)                                                                                              \
    X(SDL_NewAudioStream)                                                                                              \
    X(SDL_AudioStreamPut)                                                                                              \
    X(SDL_AudioStreamGet)                                                                                              \
    X(SDL_AudioStreamFlush)                                                                                            \
    X(SDL_AudioStreamAvailable)                                                                                        \
    X(SDL_FreeAudioStream)                                                                                             \
    X(SDL_CreateThread)                                                                                                \
    X(SDL_WaitThread)                                                                                                  \
    X(Mix_OpenAudio)                                                                                                   \
    X(Mix_CloseAudio)                                                                                                  \
    X(Mix_QuerySpec)                                                                                                   \
    X(Mix_Init)                                                                                                        \
    X(Mix_Quit)                                                                                                        \
    X(Mix_AllocateChannels)                                                                                            \
    X(Mix_ReserveChannels)                                                                                             \
    X(Mix_ChannelFinished)                                                                                             \
    X(Mix_HookMusicFinished)                                                                                           \
    X(Mix_LoadWAV_RW)                                                                                                  \
    X(Mix_LoadWAV)                                                                                                     \
    X(Mix_QuickLoad_RAW)                                                                                               \
    X(Mix_LoadMUS)                                                                                                     \
    X(Mix_LoadMUSType_RW)                                                                                              \
    X(Mix_FreeChunk)                                                                                                   \
    X(Mix_FreeMusic)                                                                                                   \
    X(Mix_PlayChannel)                                                                                                 \
    X(Mix_PlayMusic)                                                                                                   \
    X(Mix_HaltChannel)                                                                                                 \
    X(Mix_ExpireChannel)                                                                                               \
    X(Mix_HaltMusic)                                                                                                   \
    X(Mix_Playing)                                                                                                     \
    X(Mix_PlayingMusic)                                                                                                \
    X(Mix_RegisterEffect)                                                                                              \
    X(Mix_Volume)                                                                                                      \
    X(Mix_VolumeMusic)                                                                                                 \
    X(Mix_UnregisterAllEffects)

struct Mixer {
#define ORBALIS_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    ORBALIS_MIXER_CALLS(ORBALIS_MIXER_MEMBER)
#undef ORBALIS_MIXER_MEMBER
};

// The calls, the libraries loaded on first use; nullptr when they cannot be
// loaded (then the program is silent).
const Mixer* loadMixer();

// The calls once the output is open (every player checks isOpen() first:
// most of the mixer's calls crash on a closed output).
const Mixer& mix();
}
