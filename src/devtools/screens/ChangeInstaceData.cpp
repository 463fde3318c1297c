/*
 * Reads the instance file's JSON text afresh on each call and keeps nothing between calls. One
 * pass collects the names, another gathers the pairs of one chosen name, and Find then searches
 * those pairs in order.
 */
#include "devtools/screens/ChangeInstaceData.h"

namespace hv::ChangeInstance {

namespace {
constexpr const char* kInstances = "instance";
constexpr const char* kName = "instanceName";
constexpr const char* kValues = "instanceValue";
} // namespace

std::optional<AppUrlData> AppUrlData::Parse(const Json& node) {
    if (node.IsAbsent()) return std::nullopt;
    return AppUrlData{node["Key"].Text(), node["Value"].Text()};
}

std::vector<std::string> ChangeInstaceData::Names(const std::string& text) {
    std::vector<std::string> names;
    for (const Json& instance : Json::Parse(text)[kInstances].Elements())
        if (instance.Has(kName)) names.push_back(instance[kName].Text());
    return names;
}

ChangeInstaceData ChangeInstaceData::ParseInstance(const std::string& text, const std::string& name) {
    ChangeInstaceData data;
    for (const Json& instance : Json::Parse(text)[kInstances].Elements()) {
        // Has is asked first, so an instance without a name is not matched even when `name` is
        // empty.
        if (!instance.Has(kName) || instance[kName].Text() != name) continue;
        // One entry goes in per match, so the size tells how many instances were merged, and zero
        // means the name is unknown.
        data.InstanceName.push_back(name);
        for (const Json& pair : instance[kValues].Elements())
            if (auto parsed = AppUrlData::Parse(pair)) data.IntanceValue.push_back(std::move(*parsed));
    }
    return data;
}

std::optional<std::string> ChangeInstaceData::Find(const std::string& key) const {
    for (const AppUrlData& pair : IntanceValue)
        if (pair.UrlKey == key) return pair.UrlValue;
    return std::nullopt;
}

} // namespace hv::ChangeInstance
