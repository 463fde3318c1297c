#pragma once
// The HTTP library, opened when the client first needs it (or ahead of that, on a thread) rather than linked: it
// brings in about thirty more shared libraries, whose loading and binding would otherwise come before the program's
// first line runs, and which every library loaded after them (the window's OpenGL driver among them) would search
// for each of its symbols.
#include <curl/curl.h>
#include <string>

namespace hv {

// Every function of the library that the client calls.
#define HV_CURL_FUNCTIONS(X)                                                                                           \
    X(curl_global_init)                                                                                                \
    X(curl_easy_init)                                                                                                  \
    X(curl_easy_cleanup)                                                                                               \
    X(curl_easy_setopt)                                                                                                \
    X(curl_easy_getinfo)                                                                                               \
    X(curl_easy_strerror)                                                                                              \
    X(curl_multi_init)                                                                                                 \
    X(curl_multi_cleanup)                                                                                              \
    X(curl_multi_add_handle)                                                                                           \
    X(curl_multi_remove_handle)                                                                                        \
    X(curl_multi_perform)                                                                                              \
    X(curl_multi_info_read)                                                                                            \
    X(curl_slist_append)                                                                                               \
    X(curl_slist_free_all)                                                                                             \
    X(curl_url)                                                                                                        \
    X(curl_url_cleanup)                                                                                                \
    X(curl_url_get)                                                                                                    \
    X(curl_url_set)                                                                                                    \
    X(curl_free)

struct CurlLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the name is declared here, not used as a value
#define HV_CURL_POINTER(name) decltype(&::name) name = nullptr;
    HV_CURL_FUNCTIONS(HV_CURL_POINTER)
#undef HV_CURL_POINTER
    /// Why the library could not be opened or started; empty when it is ready.
    std::string problem;

    bool Ready() const { return problem.empty(); }

    /// The library, opened and started (its global set-up done) at the first call, once; a call on another thread
    /// meanwhile waits for it. Never closed.
    static const CurlLibrary& Get();
};

} // namespace hv
