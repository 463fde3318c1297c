#pragma once
// The keyring's client library, opened only when a session bus is there to reach a keyring through, rather than
// linked: it brings in about ten more shared libraries, which a client that keeps its secrets in a file (no bus, no
// keyring) would otherwise load before its first line runs.
#include "platform/RuntimeLibrary.h"
#include <libsecret/secret.h>

namespace hv {

// Every function of the library (and of the GLib below it) that the keyring store calls.
#define HV_SECRET_FUNCTIONS(X)                                                                                         \
    X(secret, secret_password_lookup_sync)                                                                             \
    X(secret, secret_password_store_sync)                                                                              \
    X(secret, secret_password_clear_sync)                                                                              \
    X(secret, secret_password_free)                                                                                    \
    X(secret, g_error_free)

struct SecretLibrary : RuntimeFunctions {
    HV_SECRET_FUNCTIONS(HV_RUNTIME_POINTER)

    /// The library, opened at the first call (a call on another thread meanwhile waits for it); never closed.
    static const SecretLibrary& Get();
};

} // namespace hv
