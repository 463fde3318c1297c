/*
 * Opens the four FFmpeg libraries by soname once per process and fills one table of function
 * pointers, which also carries the text of a problem met on the way.
 */
#include "platform/media/FfmpegLibraries.h"

namespace hv {
namespace {

// The major version comes from the headers compiled against: major 60 gives "libavformat.so.60",
// so the loaded library matches the struct layouts in use.
#define HV_SONAME(library, major) "lib" #library ".so." AV_STRINGIFY(major)
constexpr const char* kAvformat = HV_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* kAvcodec = HV_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR);
constexpr const char* kAvutil = HV_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR);
constexpr const char* kSwscale = HV_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR);
#undef HV_SONAME

FfmpegLibraries Open() {
    FfmpegLibraries table;
    const RuntimeLibrary avformat(kAvformat, table.problem), avcodec(kAvcodec, table.problem),
        avutil(kAvutil, table.problem), swscale(kSwscale, table.problem);
    HV_FFMPEG_FUNCTIONS(HV_RUNTIME_FIND)
    return table;
}

} // namespace

const FfmpegLibraries& FfmpegLibraries::Get() {
    static const FfmpegLibraries libraries = Open();
    return libraries;
}

} // namespace hv
