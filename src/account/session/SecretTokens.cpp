#include "account/session/SecretTokens.h"
#include "app/core/AppPlatform.h"
#include "engine/Log.h"
#include "engine/platform/Storage.h"
#include <map>

namespace hv {

namespace {
std::map<std::string, std::string, std::less<>>& Memory() {
    static std::map<std::string, std::string, std::less<>> memory;
    return memory;
}
} // namespace

std::string SecretTokens::Get(std::string_view key) {
    if (ISecretStore* store = AppPlatform::Secrets()) return store->Get(key).value_or("");
    auto it = Memory().find(key);
    return it == Memory().end() ? std::string() : it->second;
}

void SecretTokens::Set(std::string_view key, const std::string& value) {
    ISecretStore* store = AppPlatform::Secrets();
    if (!store) {
        if (value.empty())
            Memory().erase(std::string(key));
        else
            Memory()[std::string(key)] = value;
        return;
    }
    bool ok = value.empty() ? store->Delete(key) : store->Set(key, value);
    if (!ok && !value.empty()) LogWarning("account", "the protected store refused {}", key);
}

void SecretTokens::ResetMemory() { Memory().clear(); }

} // namespace hv
