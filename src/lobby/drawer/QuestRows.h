#pragma once
// Quest progress reaching a list of tray or tall-card rows: the row whose quest it is is filled again with its slot
// and the new progress, the others stay as they are.
#include "engine/Handle.h"
#include <memory>
#include <vector>

namespace hv {

class Component;
class Object;
struct ListItemData;
struct QuestStatusData;

/// `rows` are the slots drawn, in order, as the children of `parent`; the matching row's handler hears
/// SetAsset(sender, {slot, status}). Nothing happens when no row has that quest.
void RefreshQuestRow(const std::vector<std::shared_ptr<ListItemData>>& rows, Object& parent,
                     const Ref<Component>& sender, const std::shared_ptr<QuestStatusData>& status);

} // namespace hv
