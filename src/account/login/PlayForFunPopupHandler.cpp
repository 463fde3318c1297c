/*
 * Shows a notice whose texts come from a single data record, and on the button broadcasts that the
 * lobby is ready before it destroys itself.
 */
#include "account/login/PlayForFunPopupHandler.h"
#include "app/core/BroadcastManager.h"
#include "engine/widgets/Label.h"

namespace hv {

HV_COMPONENT(PlayForFunPopupHandler);

void PlayForFunPopupHandler::Describe(Class<PlayForFunPopupHandler>& c) {
    c.Field("title", &PlayForFunPopupHandler::title);
    c.Field("message1", &PlayForFunPopupHandler::message1);
    c.Field("message2", &PlayForFunPopupHandler::message2);
    c.Field("message3", &PlayForFunPopupHandler::message3);
    c.Field("lblBtn", &PlayForFunPopupHandler::lblBtn);
    c.Method("OnClickIUnderstand", &PlayForFunPopupHandler::OnClickIUnderstand);
}

// Only the first item is looked at, and nothing changes if it is not a PlayForFunData. An empty
// title or caption keeps the label's own text.
void PlayForFunPopupHandler::SetAsset(Value, const Args& data) {
    auto info = data.Empty() ? nullptr : data[0].As<PlayForFunData>();
    if (!info) return;
    if (!info->Title.empty()) SetText(title, info->Title);
    const Ref<Label>* lines[] = {&message1, &message2, &message3};
    // Bounded by both the labels and the list: with two lines message3 stays as it was, and a
    // fourth line is ignored.
    for (size_t i = 0; i < 3 && i < info->MessageList.size(); ++i)
        SetText(*lines[i], info->MessageList[i]);
    if (!info->ButtonActionList.empty() && !info->ButtonActionList.front().first.empty())
        SetText(lblBtn, info->ButtonActionList.front().first);
}

void PlayForFunPopupHandler::OnClickIUnderstand() {
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    Destroy(Owner());
}

} // namespace hv
