#pragma once
// The keyring's client library, opened only when a session bus is there to reach a keyring through, rather than
// linked: it brings in about ten more shared libraries, which a client that keeps its secrets in a file (no bus, no
// keyring) would otherwise load before its first line runs.
#include <libsecret/secret.h>
#include <string>

namespace hv {

// Every function of the library (and of the GLib below it) that the keyring store calls.
#define HV_SECRET_FUNCTIONS(X)                                                                                         \
    X(secret_password_lookup_sync)                                                                                     \
    X(secret_password_store_sync)                                                                                      \
    X(secret_password_clear_sync)                                                                                      \
    X(secret_password_free)                                                                                            \
    X(g_error_free)

struct SecretLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the name is declared here, not used as a value
#define HV_SECRET_POINTER(name) decltype(&::name) name = nullptr;
    HV_SECRET_FUNCTIONS(HV_SECRET_POINTER)
#undef HV_SECRET_POINTER
    /// Why the library could not be opened; empty when every function was found.
    std::string problem;

    bool Ready() const { return problem.empty(); }

    /// The library, opened at the first call (a call on another thread meanwhile waits for it); never closed.
    static const SecretLibrary& Get();
};

} // namespace hv
