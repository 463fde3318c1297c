#include "platform/media/FfmpegLibraries.h"

#include <dlfcn.h>
#include <type_traits>

namespace hv {
namespace {

#define HV_SONAME(library, major) "lib" #library ".so." AV_STRINGIFY(major)
constexpr const char* kAvformat = HV_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* kAvcodec = HV_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR);
constexpr const char* kAvutil = HV_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR);
constexpr const char* kSwscale = HV_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR);
#undef HV_SONAME

FfmpegLibraries Open() {
    FfmpegLibraries libraries;
    struct Library {
        const char* soname;
        void* handle;
    };
    auto open = [&](const char* soname) -> Library {
        void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!handle && libraries.problem.empty()) libraries.problem = dlerror();
        return {soname, handle};
    };
    const Library avformat = open(kAvformat), avcodec = open(kAvcodec), avutil = open(kAvutil),
                  swscale = open(kSwscale);
    if (!libraries.problem.empty()) return libraries;
    auto find = [&](const Library& library, const char* name, auto& pointer) {
        void* symbol = dlsym(library.handle, name);
        if (!symbol && libraries.problem.empty())
            libraries.problem = std::string(name) + " is missing from " + library.soname;
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(symbol);
    };
#define HV_FFMPEG_FIND(library, name) find(library, #name, libraries.name);
    HV_FFMPEG_FUNCTIONS(HV_FFMPEG_FIND)
#undef HV_FFMPEG_FIND
    return libraries;
}

} // namespace

const FfmpegLibraries& FfmpegLibraries::Get() {
    static const FfmpegLibraries libraries = Open();
    return libraries;
}

} // namespace hv
