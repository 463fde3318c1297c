#pragma once
// The sound mixing library, opened when the sound device is, on the thread that opens it, rather than linked: it
// brings in a dozen more shared libraries (the music formats' decoders), whose loading and binding would otherwise
// come before the program's first line runs.
#include <SDL_mixer.h>
#include <string>

namespace hv {

// Every mixer function the sound player calls.
#define HV_MIXER_FUNCTIONS(X)                                                                                          \
    X(Mix_OpenAudio)                                                                                                   \
    X(Mix_CloseAudio)                                                                                                  \
    X(Mix_QuerySpec)                                                                                                   \
    X(Mix_AllocateChannels)                                                                                            \
    X(Mix_ReserveChannels)                                                                                             \
    X(Mix_LoadWAV)                                                                                                     \
    X(Mix_QuickLoad_RAW)                                                                                               \
    X(Mix_FreeChunk)                                                                                                   \
    X(Mix_PlayChannel)                                                                                                 \
    X(Mix_HaltChannel)                                                                                                 \
    X(Mix_Playing)                                                                                                     \
    X(Mix_GetChunk)                                                                                                    \
    X(Mix_Volume)                                                                                                      \
    X(Mix_MasterVolume)                                                                                                \
    X(Mix_Pause)                                                                                                       \
    X(Mix_Resume)

struct MixerLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the name is declared here, not used as a value
#define HV_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    HV_MIXER_FUNCTIONS(HV_MIXER_POINTER)
#undef HV_MIXER_POINTER
    /// Why the library could not be opened; empty when every function was found.
    std::string problem;

    /// The library, opened at the first call (a call on another thread meanwhile waits for it); never closed.
    static const MixerLibrary& Get();
};

} // namespace hv
