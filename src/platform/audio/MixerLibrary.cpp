#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>
#include <type_traits>

namespace hv {
namespace {

constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0"; // the library of the version 2 interface

MixerLibrary Open() {
    MixerLibrary library;
    void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        library.problem = dlerror();
        return library;
    }
    auto find = [&](const char* name, auto& pointer) {
        void* symbol = dlsym(handle, name);
        if (!symbol && library.problem.empty()) library.problem = std::string(name) + " is missing from " + kSoname;
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(symbol);
    };
#define HV_MIXER_FIND(name) find(#name, library.name);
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
