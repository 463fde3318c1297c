/*
 * Finds the drawn row that belongs to a quest and hands its handler the slot again with the new
 * progress. List and children are matched purely by index, so both must be in the same order.
 */
#include "lobby/drawer/QuestRows.h"
#include "app/core/AssetParser.h"
#include "engine/Object.h"
#include "lobby/drawer/LeftTrayOrTallCardDetails.h"
#include "lobby/scene/QuestStatusData.h"
#include "messages/notifications/NotificationContent.h"

namespace hv {

void RefreshQuestRow(const std::vector<std::shared_ptr<ListItemData>>& rows, Object& parent,
                     const Ref<Component>& sender, const std::shared_ptr<QuestStatusData>& status) {
    for (size_t i = 0; i < rows.size() && i < parent.ChildCount(); ++i) {
        auto slot = std::dynamic_pointer_cast<LeftTraySlot>(rows[i]);
        if (!slot || !slot->detail || LeftTrayOrTallCardDetails::QuestIdOf(*slot->detail) != status->QuestId) continue;
        if (auto handler = parent.Child(i)->Get<AssetParser>())
            handler->SetAsset(Value(sender), Args{Value(rows[i]), Value(status)});
        // Only the first row with the quest is refreshed, even if its child has no handler.
        return;
    }
}

} // namespace hv
