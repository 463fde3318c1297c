#pragma once
// The HTTP library, opened when the client first needs it (or ahead of that, on a thread) rather than linked: it
// brings in about thirty more shared libraries, whose loading and binding would otherwise come before the program's
// first line runs, and which every library loaded after them (the window's OpenGL driver among them) would search
// for each of its symbols.
#include "platform/RuntimeLibrary.h"
#include <curl/curl.h>

namespace hv {

// Every function of the library that the client calls.
#define HV_CURL_FUNCTIONS(X)                                                                                           \
    X(curl, curl_global_init)                                                                                          \
    X(curl, curl_easy_init)                                                                                            \
    X(curl, curl_easy_cleanup)                                                                                         \
    X(curl, curl_easy_setopt)                                                                                          \
    X(curl, curl_easy_getinfo)                                                                                         \
    X(curl, curl_easy_strerror)                                                                                        \
    X(curl, curl_multi_init)                                                                                           \
    X(curl, curl_multi_cleanup)                                                                                        \
    X(curl, curl_multi_add_handle)                                                                                     \
    X(curl, curl_multi_remove_handle)                                                                                  \
    X(curl, curl_multi_perform)                                                                                        \
    X(curl, curl_multi_info_read)                                                                                      \
    X(curl, curl_slist_append)                                                                                         \
    X(curl, curl_slist_free_all)                                                                                       \
    X(curl, curl_url)                                                                                                  \
    X(curl, curl_url_cleanup)                                                                                          \
    X(curl, curl_url_get)                                                                                              \
    X(curl, curl_url_set)                                                                                              \
    X(curl, curl_free)

struct CurlLibrary : RuntimeFunctions {
    HV_CURL_FUNCTIONS(HV_RUNTIME_POINTER)

    /// The library, opened and started (its global set-up done) at the first call, once; a call on another thread
    /// meanwhile waits for it. Never closed.
    static const CurlLibrary& Get();
};

} // namespace hv
