#pragma once
// What a tapped inbox row does with an action's content, shared by the message rows and the offer rows.
//   "LOAD_VIEW" with vid "BUYCHIPS": a chip purchase with the content's promotion code ("prid"), when it has one;
//   "GAME" (message rows): the web casino view opens the content's game, classic for type "CLASSIC", else
//   tournament; without a game id or a provider nothing happens;
//   "LOAD_URL" (message rows): the content's "googStoreURL" opens in the browser;
//   anything else closes the inbox.
// This edition has no chip store: a purchase says so in a toast and leaves the inbox open.
#include "base/Json.h"
#include "engine/Handle.h"
#include "slots/records/SlotGamePlayMode.h"
#include <string>

namespace hv {

class InboxPopupHandler;
struct Action;

class InboxRowAction {
public:
    static constexpr const char* kBuyChips = "BUYCHIPS";
    static constexpr const char* kGame = "GAME";
    static constexpr const char* kClassic = "CLASSIC";
    static constexpr const char* kStoreUrlKey = "googStoreURL";

    /// A message row's action.
    static void RunMessageAction(const Action& action, const Ref<InboxPopupHandler>& inbox);
    /// An offer row's action: only purchases; everything else closes the inbox.
    static void RunOfferAction(const Action& action, const Ref<InboxPopupHandler>& inbox);
    /// Classic for the type "CLASSIC" (exactly), tournament for any other type or none.
    static SlotGamePlayMode PlayMode(const Json& content);

private:
    static void Purchase(const Json& content);
    static void OpenGame(const Json& content);
    static void CloseInbox(const Ref<InboxPopupHandler>& inbox);
};

} // namespace hv
