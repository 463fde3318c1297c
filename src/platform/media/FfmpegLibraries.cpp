#include "platform/media/FfmpegLibraries.h"

#include "platform/RuntimeLibrary.h"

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
    const RuntimeLibrary avformat(kAvformat, libraries.problem), avcodec(kAvcodec, libraries.problem),
        avutil(kAvutil, libraries.problem), swscale(kSwscale, libraries.problem);
    if (!libraries.problem.empty()) return libraries;
#define HV_FFMPEG_FIND(library, name) library.Find(#name, libraries.name);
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
