/*
 * Turns a class and property name into a setting and moves its value as text. KindOf sorts the
 * name into one of three groups: service addresses go through EditionSettings, texts and switches
 * through two tables of function pointers. Read, Accepts and Write all begin with KindOf, so a
 * name it does not know reaches no setting. A further text or switch needs only a row in its
 * table.
 */
#include "devtools/screens/InstanceSettings.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/EditionSettings.h"
#include "net/NetNeighbours.h"
#include <algorithm>

namespace hv {

namespace {
using Kind = InstanceSettings::Kind;

// Reader and writer are overloads of one name, and the member's type picks the right one; that is
// why a row spells both pointers alike.
struct TextSetting {
    const char* property;
    std::string (*read)();
    void (*write)(const std::string&);
};
constexpr TextSetting kTexts[] = {
    {"AssetRepoURL", &ApplicationProperty::AssetRepoURL, &ApplicationProperty::AssetRepoURL},
    {"AssetRepoVersion", &ApplicationProperty::AssetRepoVersion, &ApplicationProperty::AssetRepoVersion},
};

struct SwitchSetting {
    const char* property;
    bool (*read)();
    void (*write)(bool);
};
constexpr SwitchSetting kSwitches[] = {
    {"EnableDebug", &ApplicationProperty::EnableDebug, &ApplicationProperty::EnableDebug},
    {"AllowDataCollection", &ApplicationProperty::AllowDataCollection, &ApplicationProperty::AllowDataCollection},
    {"IgnoreStackTrace", &ApplicationProperty::IgnoreStackTrace, &ApplicationProperty::IgnoreStackTrace},
    {"EnableStrictLog", &ApplicationProperty::EnableStrictLog, &ApplicationProperty::EnableStrictLog},
    {"AllowRepoChange", &ApplicationProperty::AllowRepoChange, &ApplicationProperty::AllowRepoChange},
    {"IgnoreHTTPData", &ApplicationProperty::IgnoreHTTPData, &ApplicationProperty::IgnoreHTTPData},
};

/// The leaderboard has no address of its own in this edition: it is the casino service's.
constexpr std::string_view kLeaderBoard = "LeaderBoardServerUrl";

// "LeaderBoardServerUrl" becomes "CasinoSlotServiceUrl", so the two share one address and writing
// either changes both. Other names pass unchanged.
std::string ServiceName(std::string_view property) {
    return property == kLeaderBoard ? "CasinoSlotServiceUrl" : std::string(property);
}

bool IsService(std::string_view property) {
    const auto& names = EditionSettings::ServiceNames();
    return std::find(names.begin(), names.end(), ServiceName(property)) != names.end();
}

// The result points into a static table and stays valid; it is null when no row has the name.
template <class T, size_t N> const T* Find(const T (&table)[N], std::string_view property) {
    for (const T& entry : table)
        if (property == entry.property) return &entry;
    return nullptr;
}

// The match is exact: "True", "1" and an empty text give nothing, which callers can tell apart
// from false.
std::optional<bool> ParseSwitch(const std::string& value) {
    if (value == "true") return true;
    if (value == "false") return false;
    return std::nullopt;
}
} // namespace

std::optional<Kind> InstanceSettings::KindOf(std::string_view className, std::string_view property) {
    if (className != kClassName) return std::nullopt;
    // Services are asked first, so a name that was also in a table would count as an address.
    if (IsService(property)) return Kind::Address;
    if (Find(kTexts, property)) return Kind::Text;
    if (Find(kSwitches, property)) return Kind::Switch;
    return std::nullopt;
}

std::optional<std::string> InstanceSettings::Read(std::string_view className, std::string_view property) {
    auto kind = KindOf(className, property);
    if (!kind) return std::nullopt;
    switch (*kind) {
    case Kind::Address:
        return EditionSettings::ServiceAddress(ServiceName(property));
    case Kind::Text:
        // Find cannot give null here: KindOf answers Text only after finding the name in this same
        // table.
        return Find(kTexts, property)->read();
    case Kind::Switch:
        return Find(kSwitches, property)->read() ? "true" : "false";
    }
    return std::nullopt;
}

bool InstanceSettings::Accepts(std::string_view className, std::string_view property, const std::string& value) {
    auto kind = KindOf(className, property);
    if (!kind) return false;
    switch (*kind) {
    case Kind::Address:
        return value.empty() || EditionSettings::IsAcceptedAddress(value);
    case Kind::Text:
        return true;
    case Kind::Switch:
        return ParseSwitch(value).has_value();
    }
    return false;
}

bool InstanceSettings::Write(std::string_view className, std::string_view property, const std::string& value) {
    // This test has to stay first. It ensures that KindOf and ParseSwitch hold a value and that
    // Find has a row, all of which are dereferenced below without a check.
    if (!Accepts(className, property, value)) return false;
    switch (*KindOf(className, property)) {
    case Kind::Address:
        // The override can still fail after the value was accepted; Apply is then skipped and the
        // network's table stays as it was.
        if (!EditionSettings::OverrideService(ServiceName(property), value)) return false;
        Apply();
        return true;
    case Kind::Text:
        Find(kTexts, property)->write(value);
        return true;
    case Kind::Switch:
        Find(kSwitches, property)->write(*ParseSwitch(value));
        return true;
    }
    return false;
}

// Sets just the "Auth" and "Log" entries, from the values at the time of the call, so it has to
// run again after an address changes.
void InstanceSettings::Apply() {
    NetNeighbours& net = NetNeighbours::Get();
    net.serverUrls["Auth"] = ApplicationProperty::AuthServerUrl();
    net.serverUrls["Log"] = ApplicationProperty::LogsServerUrl();
}

} // namespace hv
