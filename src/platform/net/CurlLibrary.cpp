#include "platform/net/CurlLibrary.h"

#include "platform/RuntimeLibrary.h"

namespace hv {
namespace {

constexpr const char* kSoname = "libcurl.so.4";

CurlLibrary Open() {
    CurlLibrary library;
    const RuntimeLibrary curl(kSoname, library.problem);
    if (!curl.IsOpen()) return library;
#define HV_CURL_FIND(name) curl.Find(#name, library.name);
    HV_CURL_FUNCTIONS(HV_CURL_FIND)
#undef HV_CURL_FIND
    if (!library.Ready()) return library;
    if (CURLcode code = library.curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        library.problem = "the HTTP library did not start (code " + std::to_string(code) + ")";
    return library;
}

} // namespace

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary library = Open();
    return library;
}

} // namespace hv
