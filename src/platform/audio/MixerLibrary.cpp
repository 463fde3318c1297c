#include "platform/audio/MixerLibrary.h"

namespace hv {
namespace {

constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0"; // the library of the version 2 interface

MixerLibrary Open() {
    MixerLibrary table;
    const RuntimeLibrary mixer(kSoname, table.problem);
    HV_MIXER_FUNCTIONS(HV_RUNTIME_FIND)
    return table;
}

} // namespace

const MixerLibrary& MixerLibrary::Get() {
    static const MixerLibrary library = Open();
    return library;
}

} // namespace hv
