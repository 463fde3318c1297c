/*
 * Fetches two lists of cards from the server and draws them as prefab instances under two parent
 * objects. The answer and the lobby's readiness can come in either order: the answer is kept in
 * tallCardListData, and the cards are drawn when it arrives in a ready lobby or when a LobbyReady
 * true follows. Each drawing rebuilds the cards from the kept answer. The latest quest progress is
 * kept in the same way, so that cards made later receive it too.
 */
#include "lobby/scene/TallCardHandler.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "app/core/BroadcastManager.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lobby/drawer/LeftTrayOrTallCardDetails.h"
#include "lobby/drawer/QuestRows.h"
#include "lobby/scene/CarouselAndTallCardData.h"
#include "lobby/scene/QuestStatusData.h"
#include "messages/notifications/NotificationContent.h"
#include "slots/records/JsonReading.h"

namespace hv {

namespace {
constexpr const char* kChannel = "Lobby";

// Makes one row for each array element in the server's order, and that order becomes the order of
// the cards under their parent.
std::vector<std::shared_ptr<ListItemData>> RowsOf(const Json& array) {
    std::vector<std::shared_ptr<ListItemData>> rows;
    for (const Json& element : array.Elements()) {
        auto slot = std::make_shared<LeftTraySlot>();
        slot->detail = NotificationDetail::Parse(element);
        rows.push_back(slot);
    }
    return rows;
}
} // namespace

std::shared_ptr<TallCardListDetails> TallCardListDetails::Parse(std::string_view jsonData) {
    if (jsonData.empty()) return nullptr;
    Json node = Json::Parse(jsonData);
    if (!node.IsObject()) return nullptr;
    auto details = std::make_shared<TallCardListDetails>();
    // An empty primary array stays unset while an empty secondary one is set, yet both draw
    // nothing: FillContent skips an unset list and FillList returns on an empty one.
    if (Json primary = node["primaryTallCardList"]; primary.IsArray() && primary.Count() > 0)
        details->primaryTallCardList = RowsOf(primary);
    if (node.Has("secondaryTallCardList")) details->secondaryTallCardList = RowsOf(node["secondaryTallCardList"]);
    return details;
}

void TallCardHandler::Describe(Class<TallCardHandler>& c) {
    c.Field("isLobbyReady", &TallCardHandler::isLobbyReady);
    c.Field("_broadCastKeys", &TallCardHandler::_broadCastKeys);
    c.Field("primaryTcListViewManager", &TallCardHandler::primaryTcListViewManager);
    c.Field("secondaryTcListViewManager", &TallCardHandler::secondaryTcListViewManager);
    c.Field("primaryCardPrefab", &TallCardHandler::primaryCardPrefab);
    c.Field("secondaryCardPrefab", &TallCardHandler::secondaryCardPrefab);
    c.Field("lobbyType", &TallCardHandler::lobbyType);
}

void TallCardHandler::OnCreated() {
    // The layout decides: a panel made before the lobby's first readiness starts ready and listens; one that does
    // not listen shows nothing.
    if (!isLobbyReady || _broadCastKeys.empty()) return;
    BroadcastManager::AddListener(Ref<Component>(this), _broadCastKeys);
    // Remembers that the keys were added, so that OnDestroyed removes only a registration that was
    // made. The keys must stay the same in between, because the removal uses the same list.
    mListening = true;
}

void TallCardHandler::OnDestroyed() {
    if (mListening) BroadcastManager::RemoveListener(_broadCastKeys, Ref<Component>(this));
    mListening = false;
}

void TallCardHandler::OnFirstFrame() { InitTallCard(); }

void TallCardHandler::InitTallCard() {
    LobbyAuthDependentRequest::CreateTallCardRequest(
        Callback<const HTTPResponse&>::Bind(this, &TallCardHandler::TallCardResponseListner), lobbyType)
        ->SendReq();
}

// A failed request returns before the kept answer is touched, so the cards of the last good one
// can still be drawn. A successful answer that is not a JSON object replaces it with null, and
// FillContent then leaves the drawn cards alone.
void TallCardHandler::TallCardResponseListner(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::ServerError) {
        LogInfo(kChannel, "Server Error : Left Tray or Tall Card Response not Available");
        return;
    }
    if (response.responseStatus != ResponseStatus::Success) return;
    tallCardListData = TallCardListDetails::Parse(response.responseData);
    if (isLobbyReady) FillContent(tallCardListData);
}

void TallCardHandler::FillList(const Ref<Object>& parent, const std::string& prefab,
                               const std::vector<std::shared_ptr<ListItemData>>& rows, bool withQuest) {
    // This test comes before the old cards are destroyed, so an empty list keeps what is already
    // on screen.
    if (!parent || rows.empty()) return;
    // The old cards go first, or each refill would add a second set below them.
    for (auto& child : parent->Children())
        DestroyNow(child);
    auto& assets = Engine::Get().GetAssets();
    for (const auto& row : rows) {
        auto card = assets.Instantiate(prefab, parent);
        Args data{Value(row)};
        // The row comes first and the progress second. A refill makes new cards that missed the
        // earlier notification, so the last known progress is handed to them here.
        if (withQuest && _questStatusData) data.Add(Value(_questStatusData));
        if (auto handler = card->Get<AssetParser>()) handler->SetAsset(Value(Ref<Component>(this)), data);
    }
}

void TallCardHandler::FillContent(const std::shared_ptr<TallCardListDetails>& itemList) {
    if (!itemList) return;
    if (const auto& primary = itemList->primaryTallCardList)
        FillList(primaryTcListViewManager, primaryCardPrefab, *primary, false);
    if (const auto& secondary = itemList->secondaryTallCardList)
        FillList(secondaryTcListViewManager, secondaryCardPrefab, *secondary, true);
}

// The type of the first value depends on the key: a command text for RefreshTallcard, a bool for
// LobbyReady and a quest record for TallCardGameSpinCount. A message without values is dropped for
// every key.
void TallCardHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (!datas || datas->Size() == 0) return;
    if (key == BroadcastKeys::RefreshTallcard) {
        if (datas->At<std::string>(0) == std::string(kRefresh)) InitTallCard();
        return;
    }
    if (key == BroadcastKeys::LobbyReady) {
        // A LobbyReady without a bool counts as not ready. Going back to false removes no cards;
        // it only holds back later answers until the next true.
        isLobbyReady = datas->First<bool>().value_or(false);
        if (isLobbyReady) FillContent(tallCardListData);
        LogInfo(kChannel, "****** BroadCasted Left Tray Data");
        return;
    }
    if (key != BroadcastKeys::TallCardGameSpinCount) return;
    auto status = (*datas)[0].As<QuestStatusData>();
    if (!status) return;
    // Kept even when no quest cards exist yet, since FillList reads it when they are made.
    _questStatusData = status;
    if (tallCardListData && tallCardListData->secondaryTallCardList && secondaryTcListViewManager)
        RefreshQuestRow(*tallCardListData->secondaryTallCardList, *secondaryTcListViewManager, Ref<Component>(this),
                        status);
}

void TallCardHandler::ShowVIPDetails(const std::string& url) {
    auto manager = ZentSceneManager::LocalInstance();
    if (!manager) return;
    auto popup = SlotPopupConfig::Open(&SlotPopupConfig::_VIPDetailsPopup, manager->PopupCanvas());
    if (!popup) return;
    // The address travels as the first string of the data, which is where
    // VIPDetailsHandler::SetAsset looks for it.
    if (auto handler = popup->Get<AssetParser>()) handler->SetAsset(Value(std::string()), Args{Value(url)});
}

HV_COMPONENT(TallCardHandler);

} // namespace hv
