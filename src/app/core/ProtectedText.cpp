/*
 * Reads and writes short texts in the platform's secret store when there is one, else in a map in
 * memory. The store is asked for on each call, so texts set before it was installed stay in the
 * map and are not found through it.
 */
#include "app/core/ProtectedText.h"
#include "app/core/AppPlatform.h"
#include "app/core/ProcessStatics.h"
#include "engine/platform/Storage.h"
#include <map>

namespace hv {

namespace {
std::map<std::string, std::string, std::less<>>& Memory() {
    static std::map<std::string, std::string, std::less<>> memory;
    return memory;
}
} // namespace

// Empties only the map; the platform's store keeps its entries.
[[maybe_unused]] static const bool kReset = ProcessStatics::OnReset([] { Memory().clear(); });

std::string ProtectedText::Get(std::string_view key) {
    if (ISecretStore* store = AppPlatform::Secrets()) return store->Get(key).value_or("");
    auto it = Memory().find(key);
    return it == Memory().end() ? std::string() : it->second;
}

bool ProtectedText::Set(std::string_view key, const std::string& value) {
    if (ISecretStore* store = AppPlatform::Secrets())
        return value.empty() ? store->Delete(key) : store->Set(key, value);
    if (value.empty())
        Memory().erase(std::string(key));
    else
        Memory()[std::string(key)] = value;
    return true;
}

} // namespace hv
