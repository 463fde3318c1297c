/*
 * Fills the pop-up's labels from the entry data and passes the player's answer back to the opener.
 * SetAsset has to run first, since it keeps the opener and the data that OnClickContinue reads
 * later. Without usable data the labels stay as the template has them, and continue does no more
 * than close.
 */
#include "slots/popups/SlotGameEntryInstructionPopupHandler.h"

#include "engine/widgets/Label.h"
#include "slots/lobby/GameEntryPopupInfo.h"
#include "slots/popups/IGameEntryInstructionActionListener.h"

namespace hv {

void SlotGameEntryInstructionPopupHandler::Describe(Class<SlotGameEntryInstructionPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("Title", &SlotGameEntryInstructionPopupHandler::Title);
    c.Field("Messages", &SlotGameEntryInstructionPopupHandler::Messages);
    c.Field("BtnText", &SlotGameEntryInstructionPopupHandler::BtnText);
    c.Method("OnClickContinue", &SlotGameEntryInstructionPopupHandler::OnClickContinue);
    c.Method("OnClickClose", &SlotGameEntryInstructionPopupHandler::OnClickClose);
}
HV_COMPONENT(SlotGameEntryInstructionPopupHandler);

void SlotGameEntryInstructionPopupHandler::SetAsset(Value target, const Args& dataList) {
    // Only a component that implements the listener interface is kept; any other target leaves
    // listener unchanged.
    if (auto component = target.Opt<Ref<Component>>();
        component && *component && dynamic_cast<IGameEntryInstructionActionListener*>(component->Get()))
        listener = *component;
    auto info = dataList.Empty() ? nullptr : dataList[0].As<GameEntryPopupInfo>();
    // Tested before gameEntryPopupInfo is assigned, so a call without content keeps whatever info
    // was stored earlier.
    if (!info || !info->Content) return;
    gameEntryPopupInfo = info;
    const Container& content = *info->Content;
    if (content.title && !content.title->empty()) SetText(Title, content.title->front());
    // Captions beyond the server's buttons keep the template's own text.
    if (content.btnList)
        for (size_t i = 0; i < BtnText.size() && i < content.btnList->size(); ++i)
            SetText(BtnText[i], (*content.btnList)[i]->name);
    if (content.msgArr)
        for (size_t i = 0; i < Messages.size() && i < content.msgArr->size(); ++i)
            SetText(Messages[i], (*content.msgArr)[i]);
}

void SlotGameEntryInstructionPopupHandler::OnClickContinue() {
    const auto* content = gameEntryPopupInfo ? gameEntryPopupInfo->Content.get() : nullptr;
    // listener is held as a plain Component, so the interface has to be looked up again here.
    auto* target = listener ? dynamic_cast<IGameEntryInstructionActionListener*>(listener.Get()) : nullptr;
    // Closed first: the opener may open a screen that takes this pop-up's scene away.
    OnClickClose();
    if (target && content && content->btnList && !content->btnList->empty())
        target->OnClickContinue(content->btnList->front()->cmd);
}

void SlotGameEntryInstructionPopupHandler::OnClickClose() { Destroy(Owner()); }

} // namespace hv
