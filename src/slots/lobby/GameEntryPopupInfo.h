#pragma once
// What a game provider asks the player to read before one of its games opens: a content block (titles, lines and
// buttons) per provider. The lobby answer carries the list; it is kept in the user state until a later answer with
// a list replaces it. Header-only, so that every opener of a game can look an entry up without linking the slots.
#include "base/Value.h"
#include "messages/notifications/NotificationContent.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

struct GameEntryPopupInfo : Record {
    std::string Provider;               // "provider"
    std::shared_ptr<Container> Content; // the rest of the same object

    /// Nothing for a missing node or one without members.
    static std::shared_ptr<GameEntryPopupInfo> Parse(const Json& node) {
        if (!node.IsObject() || !node.HasMembers()) return nullptr;
        auto info = std::make_shared<GameEntryPopupInfo>();
        info->Provider = node["provider"].Text();
        info->Content = Container::Parse(node);
        return info;
    }
};

/// The entries of one lobby answer, in answer order.
struct GameEntryPopupInfoList : Record {
    std::vector<std::shared_ptr<GameEntryPopupInfo>> entries;

    /// The first entry of the provider (exact, case-sensitive) in the stored list, or nothing.
    static std::shared_ptr<GameEntryPopupInfo> FindFor(const std::shared_ptr<Record>& stored,
                                                       const std::string& provider) {
        auto list = std::dynamic_pointer_cast<GameEntryPopupInfoList>(stored);
        if (!list || provider.empty()) return nullptr;
        for (const auto& entry : list->entries)
            if (entry && entry->Provider == provider) return entry;
        return nullptr;
    }
};

} // namespace hv
