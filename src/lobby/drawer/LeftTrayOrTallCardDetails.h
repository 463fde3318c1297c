#pragma once
// The left tray's answer: a top-level array of notification details (pictures with actions). Any other shape is
// refused; an element that gives nothing keeps its place as an empty entry.
#include "slots/lobby/SlotLobbyResponse.h"
#include <memory>
#include <vector>

namespace hv {

struct NotificationDetail;
struct Container;

/// One slot of the tray: a notification detail, or none for an element that did not parse.
struct LeftTraySlot : ListItemData {
    std::shared_ptr<NotificationDetail> detail;
};

struct LeftTrayOrTallCardDetails : Record {
    std::vector<std::shared_ptr<ListItemData>> LeftTrayOrTallCardList;
    /// Nothing for text that is not a JSON array.
    static std::shared_ptr<LeftTrayOrTallCardDetails> Parse(std::string_view jsonData);
    /// The "questId" of a slot's first block's first picture action; empty when it has none.
    static std::string QuestIdOf(const NotificationDetail& detail);
    /// The "questId" of a block's first picture action; empty when it has none.
    static std::string QuestIdOf(const Container& block);
};

} // namespace hv
