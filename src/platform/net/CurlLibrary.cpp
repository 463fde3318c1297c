/*
 * Opens libcurl once per process, fills its function table and starts the library.
 */
#include "platform/net/CurlLibrary.h"

namespace hv {
namespace {

constexpr const char* kSoname = "libcurl.so.4";

CurlLibrary Open() {
    CurlLibrary table;
    const RuntimeLibrary curl(kSoname, table.problem);
    HV_CURL_FUNCTIONS(HV_RUNTIME_FIND)
    if (!table.Ready()) return table;
    // Called through the local table: Get() is still initialising its static here and must not be
    // entered again.
    if (CURLcode code = table.curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        table.problem = "the HTTP library did not start (code " + std::to_string(code) + ")";
    return table;
}

} // namespace

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary library = Open();
    return library;
}

} // namespace hv
