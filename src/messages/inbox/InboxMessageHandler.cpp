/*
 * Fills one message row from the arguments the list passes and runs the message's action on a
 * click. SetAsset first calls Reset, then picks out the message and the owning pop-up and copies
 * the parts that are there into the widgets. Both are kept, because OnClickActionButton needs them
 * later. Widgets and message parts may each be missing, so they are tested before use.
 */
#include "messages/inbox/InboxMessageHandler.h"

#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "messages/inbox/InboxMessageData.h"
#include "messages/inbox/InboxPopupHandler.h"
#include "messages/inbox/InboxRowAction.h"

namespace hv {

HV_COMPONENT(InboxMessageHandler);

void InboxMessageHandler::Describe(Class<InboxMessageHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_Logo", &InboxMessageHandler::_Logo);
    c.Field("_TypeLabel", &InboxMessageHandler::_TypeLabel);
    c.Field("_DateLabel", &InboxMessageHandler::_DateLabel);
    c.Field("_SubjectLabel", &InboxMessageHandler::_SubjectLabel);
    c.Field("_DescriptionLabel", &InboxMessageHandler::_DescriptionLabel);
    c.Field("_ChipsLabel", &InboxMessageHandler::_ChipsLabel);
    c.Field("_ChipsGroup", &InboxMessageHandler::_ChipsGroup);
    c.Field("_SaleButton", &InboxMessageHandler::_SaleButton);
    c.Field("_OrangeButton", &InboxMessageHandler::_OrangeButton);
    c.Field("_DefaultButton", &InboxMessageHandler::_DefaultButton);
    c.Method("OnClickActionButton", &InboxMessageHandler::OnClickActionButton);
}

// Blanks the labels and hides the groups, since SetAsset skips whatever a message lacks and would
// otherwise leave the former row's text or buttons showing.
void InboxMessageHandler::Reset() {
    for (const auto* label : {&_TypeLabel, &_DateLabel, &_SubjectLabel, &_DescriptionLabel, &_ChipsLabel})
        SetText(*label, "");
    for (const auto* group : {&_ChipsGroup, &_SaleButton, &_OrangeButton, &_DefaultButton})
        if (*group) (*group)->SetActive(false);
}

void InboxMessageHandler::ShowButton(const Ref<Object>& button, const std::string& caption) {
    if (!button) return;
    button->SetActive(true);
    if (auto label = button->GetInChildren<Label>(true)) label->SetText(caption);
}

void InboxMessageHandler::SetAsset(Value, const Args& dataList) {
    Reset();
    // The arguments are told apart by type, not by position, so the message and the pop-up may
    // come in either order.
    for (const Value& item : dataList) {
        if (auto inbox = item.Opt<Ref<Component>>())
            if (auto* handler = dynamic_cast<InboxPopupHandler*>(inbox->Get()))
                _InboxHandler = Ref<InboxPopupHandler>(handler);
        if (auto message = item.As<InboxMessage>()) inboxMessage = message;
    }
    // A list of arguments without a message leaves the earlier one in place; the row stays blank
    // only if there never was one.
    if (!inboxMessage) return;
    if (const auto& info = inboxMessage->msgInfo) {
        if (_Logo && !info->img.empty()) _Logo->SetAsset(Value(), Args{Value(info->img)});
        SetText(_TypeLabel, info->type);
        SetText(_DateLabel, info->daysAgo);
    }
    const auto& header = inboxMessage->header;
    if (!header) return;
    SetText(_SubjectLabel, header->sub);
    if (const auto& desc = header->desc; desc && !desc->empty()) SetText(_DescriptionLabel, desc->front());
    if (!header->Chips.empty()) {
        if (_ChipsGroup) _ChipsGroup->SetActive(true);
        SetText(_ChipsLabel, header->Chips);
    }
    // Without an action the buttons stay hidden as Reset left them, whatever the button type says.
    if (!header->ButtonAction) return;
    const std::string& caption = header->ButtonAction->text;
    // Deliberately no else between the two tests: SALE shows its own button, fails the UPDATE test
    // and goes on to the default button. UPDATE reaches the default button only when the template
    // has no orange one.
    if (header->ButtonType == kSale) ShowButton(_SaleButton, caption);
    if (header->ButtonType == kUpdate && _OrangeButton)
        ShowButton(_OrangeButton, caption);
    else
        ShowButton(_DefaultButton, caption);
}

void InboxMessageHandler::OnClickActionButton() {
    // The click can come before any message was set or for one without an action; it then does
    // nothing.
    if (!inboxMessage || !inboxMessage->header || !inboxMessage->header->ButtonAction) return;
    InboxRowAction::RunMessageAction(*inboxMessage->header->ButtonAction, _InboxHandler);
}

} // namespace hv
