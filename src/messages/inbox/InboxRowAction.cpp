/*
 * Carries out the command of a tapped inbox row; the entry points for messages and offers share
 * the purchase and closing steps. Nothing is kept between calls, so each tap brings its own action
 * and inbox handle. A view, game or link command that an entry point handles leaves the inbox
 * open, even when its content lacks what the step needs.
 */
#include "messages/inbox/InboxRowAction.h"

#include "app/core/AppNeighbours.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "messages/MessagesNeighbours.h"
#include "messages/inbox/InboxPopupHandler.h"
#include "messages/notifications/NotificationContent.h"
#include "messages/notifications/NotificationTypes.h"
#include "slots/records/SlotGamePlayMode.h"

namespace hv {

void InboxRowAction::RunMessageAction(const Action& action, const Ref<InboxPopupHandler>& inbox) {
    const Json& content = action.content;
    // This test comes before the command is looked at, so a message row without an object as
    // content does not close the inbox either. RunOfferAction tests the content only for a
    // purchase.
    if (!content.IsObject()) return;
    if (action.cmd == ActionCommand::LoadView) {
        if (content["vid"].Text() == kBuyChips) Purchase(content);
        return;
    }
    if (action.cmd == kGame) {
        OpenGame(content);
        return;
    }
    if (action.cmd == ActionCommand::LoadURI) {
        const std::string url = content[kStoreUrlKey].Text();
        if (!url.empty())
            if (auto& open = MessagesNeighbours::Get().openUrl) open(url);
        return;
    }
    CloseInbox(inbox);
}

void InboxRowAction::RunOfferAction(const Action& action, const Ref<InboxPopupHandler>& inbox) {
    const Json& content = action.content;
    if (action.cmd == ActionCommand::LoadView) {
        if (content.IsObject() && content["vid"].Text() == kBuyChips) Purchase(content);
        return;
    }
    CloseInbox(inbox);
}

void InboxRowAction::Purchase(const Json& content) {
    const std::string code = content["prid"].Text();
    if (code.empty()) return;
    AppNeighbours::Call(AppNeighbours::Get().buyChipsWithCode, code);
}

void InboxRowAction::OpenGame(const Json& content) {
    const std::string gameId = content["gameId"].Text();
    const std::string provider = content["provider"].Text();
    if (gameId.empty() || provider.empty()) return;
    const SlotGamePlayMode mode = PlayMode(content);
    // The view data and the load request both carry the game id and provider, but only the request
    // carries the play mode.
    ZENTGameState::WebCasino().SetViewData(Args{Value(gameId), Value(provider)});
    ViewController::pInstance()->LoadView(
        &ZENTGameState::WebCasino().WebCasino,
        {ViewLoadProperty::ViewRequestData(Args{Value(gameId), Value(provider), Value(mode)})});
}

SlotGamePlayMode InboxRowAction::PlayMode(const Json& content) {
    return content["type"].Text() == kClassic ? SlotGamePlayMode::Classic : SlotGamePlayMode::Tournament;
}

void InboxRowAction::CloseInbox(const Ref<InboxPopupHandler>& inbox) {
    if (inbox) inbox->OnClickClose();
}

} // namespace hv
