/*
 * Reads a count or a progress pair from a Json node and mirrors it into two maps of the user
 * state, keyed by bus key. Making a keyed record is what updates the maps: the constructor parses,
 * then caches. The registration at the top builds the record from a loose argument list, whose
 * shape picks the constructor.
 */
#include "messages/notifications/NotificationCountData.h"

#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"

namespace hv {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    GorvikUtils::RegisterType("NotificationCountData", [](const Args& a) -> std::shared_ptr<Record> {
        // The data node is the last argument whatever the length of the list; without one the
        // record is built from an empty node.
        auto last = a.Empty() ? std::nullopt : a.At<Json>(a.Size() - 1);
        const Json data = last ? *last : Json();
        auto key = a.At<std::string>(0);
        if (!key) return std::make_shared<NotificationCountData>(data);
        if (auto type = a.At<NotificationCountType>(1))
            return std::make_shared<NotificationCountData>(*key, *type, data);
        return std::make_shared<NotificationCountData>(*key, data);
    });
    return true;
}();

int IntIfPresent(const Json& node, std::string_view key, int fallback) {
    return node.Has(key) && node[key].IsPresent() ? static_cast<int>(node[key].Int()) : fallback;
}

} // namespace

NotificationCountData::NotificationCountData(const Json& data) : RewardInfoData(data) {}

NotificationCountData::NotificationCountData(const std::string& broadcastKey, const Json& data)
    : NotificationCountData(broadcastKey, hv::NotificationCountType::None, data) {}

NotificationCountData::NotificationCountData(const std::string& broadcastKey, hv::NotificationCountType type,
                                             const Json& data)
    : RewardInfoData(data), NotificationCountType(static_cast<int>(type)) {
    // Parsing has to come first: Cache judges by the fields set here, and with all of them still 0
    // it would erase the key.
    ParseCount(data);
    Cache(broadcastKey);
}

void NotificationCountData::ParseCount(const Json& data) {
    using Type = hv::NotificationCountType;
    if (!data.IsObject()) return;
    const auto type = static_cast<Type>(NotificationCountType);
    if (type == Type::None || type == Type::COUNTONLY) Count = IntIfPresent(data, "count", Count);
    if (type == Type::PROGRESS) {
        Complete = IntIfPresent(data, "complete", Complete);
        Total = IntIfPresent(data, "total", Total);
    }
}

bool NotificationCountData::HasCount() const {
    // Only the total decides: 0 of 5 is worth showing, 0 of 0 is not.
    if (NotificationCountType == static_cast<int>(hv::NotificationCountType::PROGRESS)) return Total > 0;
    return Count > 0;
}

void NotificationCountData::Cache(const std::string& broadcastKey) {
    auto& bubbles = UserProperty::NotificationBubbleCountList;
    auto& features = UserProperty::FeaturesUnreadOrProgressLevelList;
    if (!HasCount()) {
        if (bubbles) bubbles->erase(broadcastKey);
        if (features) features->erase(broadcastKey);
        return;
    }
    if (NotificationCountType == static_cast<int>(hv::NotificationCountType::None)) {
        if (!bubbles) bubbles = std::make_shared<std::map<std::string, int>>();
        (*bubbles)[broadcastKey] = Count;
        return;
    }
    if (!features) features = std::make_shared<std::map<std::string, std::shared_ptr<NotificationCountData>>>();
    // A copy is stored because no shared pointer owns this object yet while its constructor runs.
    // The copy constructor neither parses nor caches, so this does not recurse.
    auto copy = std::make_shared<NotificationCountData>(*this);
    (*features)[broadcastKey] = copy;
}

} // namespace hv
