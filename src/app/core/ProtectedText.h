#pragma once
// Short texts kept in the platform's protected store: the session's tokens, a chip purchase that still waits for the
// app server. Without a store (tests that set none, a platform without one) they live in memory for the run only,
// and a fresh process starts without them. Values are never logged.
#include <string>
#include <string_view>

namespace hv {

class ProtectedText {
public:
    /// The stored text; empty when absent.
    static std::string Get(std::string_view key);
    /// A non-empty text is stored; an empty one deletes the key. False when the protected store refused it.
    static bool Set(std::string_view key, const std::string& value);
};

} // namespace hv
