#pragma once
// The session's tokens in protected storage (see ProtectedText). Values are never logged; the REST client's copy is
// kept in step.
#include <string>
#include <string_view>

namespace hv {

class SecretTokens {
public:
    static std::string Get(std::string_view key);
    /// An empty value deletes the key.
    static void Set(std::string_view key, const std::string& value);
    static void Delete(std::string_view key) { Set(key, {}); }
};

} // namespace hv
