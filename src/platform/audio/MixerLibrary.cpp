#include "platform/audio/MixerLibrary.h"

#include "platform/RuntimeLibrary.h"

namespace hv {
namespace {

constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0"; // the library of the version 2 interface

MixerLibrary Open() {
    MixerLibrary library;
    const RuntimeLibrary mixer(kSoname, library.problem);
    if (!mixer.IsOpen()) return library;
#define HV_MIXER_FIND(name) mixer.Find(#name, library.name);
    HV_MIXER_FUNCTIONS(HV_MIXER_FIND)
#undef HV_MIXER_FIND
    return library;
}

} // namespace

const MixerLibrary& MixerLibrary::Get() {
    static const MixerLibrary library = Open();
    return library;
}

} // namespace hv
