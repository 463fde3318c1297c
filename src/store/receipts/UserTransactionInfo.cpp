#include "store/receipts/UserTransactionInfo.h"
#include "app/core/AppPlatform.h"
#include "engine/platform/Storage.h"
#include <map>

namespace hv {

namespace {
std::map<std::string, std::string, std::less<>>& Memory() {
    static std::map<std::string, std::string, std::less<>> memory;
    return memory;
}
} // namespace

std::string UserTransactionInfo::Get(std::string_view key) {
    if (ISecretStore* store = AppPlatform::Secrets()) return store->Get(key).value_or("");
    auto it = Memory().find(key);
    return it == Memory().end() ? std::string() : it->second;
}

void UserTransactionInfo::Set(std::string_view key, const std::string& value) {
    if (ISecretStore* store = AppPlatform::Secrets()) {
        if (value.empty())
            store->Delete(key);
        else
            store->Set(key, value);
        return;
    }
    if (value.empty())
        Memory().erase(std::string(key));
    else
        Memory()[std::string(key)] = value;
}

void UserTransactionInfo::ResetMemory() { Memory().clear(); }

} // namespace hv
