/*
 * Passes the session's tokens to and from ProtectedText and logs a refused write.
 */
#include "account/session/SecretTokens.h"
#include "app/core/ProtectedText.h"
#include "engine/Log.h"

namespace hv {

std::string SecretTokens::Get(std::string_view key) { return ProtectedText::Get(key); }

void SecretTokens::Set(std::string_view key, const std::string& value) {
    // A false result for an empty value is not reported.
    if (!ProtectedText::Set(key, value) && !value.empty()) LogWarning("account", "the protected store refused {}", key);
}

} // namespace hv
