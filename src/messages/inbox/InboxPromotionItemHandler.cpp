/*
 * Fills one offer row and routes its button clicks to the purchase. SetAsset remembers the offer
 * and the pop-up and gives the content blocks a callback; a click comes back as a block position
 * and a button position. OnClickActionButton looks these up in the remembered offer, so the
 * positions must refer to the same conts that were passed to FillContent.
 */
#include "messages/inbox/InboxPromotionItemHandler.h"

#include "media/images/LazyLoader.h"
#include "messages/inbox/InboxMessageData.h"
#include "messages/inbox/InboxPopupHandler.h"
#include "messages/inbox/InboxRowAction.h"
#include "messages/notifications/NotificationTypes.h"
#include "messages/notifications/UINotificationPopupContents.h"

namespace hv {

HV_COMPONENT(InboxPromotionItemHandler);

void InboxPromotionItemHandler::Describe(Class<InboxPromotionItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_PopUpContents", &InboxPromotionItemHandler::_PopUpContents);
    c.Field("_PromotionImage", &InboxPromotionItemHandler::_PromotionImage);
}

namespace {
// Gives the pop-up when the value holds a component of that type, else null, so callers can try it
// on any argument.
Ref<InboxPopupHandler> InboxOf(const Value& item) {
    auto component = item.Opt<Ref<Component>>();
    if (!component) return nullptr;
    auto* handler = dynamic_cast<InboxPopupHandler*>(component->Get());
    return handler ? Ref<InboxPopupHandler>(handler) : nullptr;
}
} // namespace

void InboxPromotionItemHandler::SetAsset(Value target, const Args& dataList) {
    // The pop-up may arrive as the target or among the arguments; a later find replaces an earlier
    // one.
    if (auto inbox = InboxOf(target)) _InboxHandler = inbox;
    for (const Value& item : dataList) {
        if (auto inbox = InboxOf(item)) _InboxHandler = inbox;
        auto message = item.As<InboxMessage>();
        if (!message) continue;
        // Stored before the body is checked, so clicks are looked up in the newest message even if
        // it has no content.
        inboxData = message;
        const auto& body = message->body;
        if (!body) continue;
        const auto& blocks = body->conts;
        if (!blocks) continue;
        if (_PopUpContents)
            _PopUpContents->FillContent(
                [self = Ref<InboxPromotionItemHandler>(this)](int c, int a, const std::string& type) {
                    if (self) self->OnClickActionButton(c, a, type);
                },
                *blocks, body->url);
        // The two strings are joined with nothing between them, so any separator has to be part of
        // one of them.
        if (_PromotionImage) _PromotionImage->SetAsset(Value(), Args{Value(body->url + body->InboxImgPath)});
    }
}

void InboxPromotionItemHandler::OnClickActionButton(int contentPosition, int actionPosition,
                                                    const std::string& buttonType) {
    if (buttonType != ActionType::Button || !inboxData || !inboxData->body) return;
    const auto& conts = inboxData->body->conts;
    if (!conts) return;
    const auto& blocks = *conts;
    // The sign is tested before the cast, because -1 as size_t would be a huge number. With two
    // blocks, positions 0 and 1 pass and 2 is refused.
    if (contentPosition < 0 || static_cast<size_t>(contentPosition) >= blocks.size()) return;
    // The block needs no null test, as InboxMessageBody::Parse keeps only non-null ones; its
    // button list can still be missing.
    const auto& buttons = blocks[contentPosition]->btnList;
    if (!buttons || actionPosition < 0 || static_cast<size_t>(actionPosition) >= buttons->size()) return;
    InboxRowAction::RunOfferAction(*(*buttons)[actionPosition], _InboxHandler);
}

} // namespace hv
