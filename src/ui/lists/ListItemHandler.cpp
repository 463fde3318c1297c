/*
 * Keeps the row and list from the last SetAsset, so that a later click can hand that same record
 * back to the list for removal.
 */
#include "ui/lists/ListItemHandler.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"

namespace hv {

void ListItemHandler::Describe(Class<ListItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("text", &ListItemHandler::text);
    c.Method("OnCl", &ListItemHandler::OnCl);
}
HV_COMPONENT(ListItemHandler);

void ListItemHandler::SetAsset(Value target, const Args& dataList) {
    auto ref = target.Get<Ref<Component>>();
    eventss = ref ? *ref : nullptr;
    idata = dataList.Empty() ? nullptr : dataList[0].As<CaptionRow>();
    mBoundValues = dataList.Size();
    if (idata) SetText(text, idata->label);
}

ListViewEvents* ListItemHandler::Events() const {
    // ListViewEvents is not a Component, so this casts across to the list's other base and gives
    // null when it lacks one.
    return eventss ? dynamic_cast<ListViewEvents*>(eventss.Get()) : nullptr;
}

void ListItemHandler::OnCl() {
    LogInfo("ui", "row clicked");
    if (auto* events = Events(); events && idata) events->RemoveItem(idata);
}

} // namespace hv
