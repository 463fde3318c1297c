#pragma once
// A feature's count of unread or pending items, or its progress (complete of total), with the reward part.
// Built by class name from an implicit notification's data:
//   (data)                 the reward part only; no count is read;
//   (key, data)            type None: "count", then cached;
//   (key, type, data)      COUNTONLY reads "count", PROGRESS "complete" and "total", then cached.
// The cache, in the user state under the bus key's name: a plain count of 1 or more (type None) goes into the
// bubble counts, a count-only record with a count of 1 or more or a progress record with a total into the
// feature counts. A record with nothing to show drops the key's entries instead, so that a badge made later
// shows nothing rather than "0" or "0/0".
#include "messages/notifications/NotificationTypes.h"
#include "messages/notifications/RewardInfoData.h"
#include <string>

namespace hv {

struct NotificationCountData : RewardInfoData {
    int Count = 0, Complete = 0, Total = 0;
    int NotificationCountType = 0; // 0: not given; else an hv::NotificationCountType

    explicit NotificationCountData(const Json& data);
    NotificationCountData(const std::string& broadcastKey, const Json& data);
    NotificationCountData(const std::string& broadcastKey, hv::NotificationCountType type, const Json& data);

    /// Whether the record has anything to show in a badge.
    bool HasCount() const;

private:
    void ParseCount(const Json& data);
    void Cache(const std::string& broadcastKey);
};

} // namespace hv
