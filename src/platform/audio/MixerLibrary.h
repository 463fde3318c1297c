#pragma once
// The sound mixing library, opened when the sound device is, on the thread that opens it, rather than linked: it
// brings in a dozen more shared libraries (the music formats' decoders), whose loading and binding would otherwise
// come before the program's first line runs.
#include "platform/RuntimeLibrary.h"
#include <SDL_mixer.h>

namespace hv {

// Every mixer function the sound player calls.
#define HV_MIXER_FUNCTIONS(X)                                                                                          \
    X(mixer, Mix_OpenAudio)                                                                                            \
    X(mixer, Mix_CloseAudio)                                                                                           \
    X(mixer, Mix_QuerySpec)                                                                                            \
    X(mixer, Mix_AllocateChannels)                                                                                     \
    X(mixer, Mix_ReserveChannels)                                                                                      \
    X(mixer, Mix_LoadWAV)                                                                                              \
    X(mixer, Mix_QuickLoad_RAW)                                                                                        \
    X(mixer, Mix_FreeChunk)                                                                                            \
    X(mixer, Mix_PlayChannel)                                                                                          \
    X(mixer, Mix_HaltChannel)                                                                                          \
    X(mixer, Mix_Playing)                                                                                              \
    X(mixer, Mix_GetChunk)                                                                                             \
    X(mixer, Mix_Volume)                                                                                               \
    X(mixer, Mix_MasterVolume)                                                                                         \
    X(mixer, Mix_Pause)                                                                                                \
    X(mixer, Mix_Resume)

struct MixerLibrary : RuntimeFunctions {
    HV_MIXER_FUNCTIONS(HV_RUNTIME_POINTER)

    /// The library, opened at the first call (a call on another thread meanwhile waits for it); never closed.
    static const MixerLibrary& Get();
};

} // namespace hv
