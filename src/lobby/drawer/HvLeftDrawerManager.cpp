/*
 * Asks once for the slot list on the first frame, keeps the answer as raw text and turns it into
 * one row per slot under `listViewManager`. The answer and the LobbyReady message may come in
 * either order; both paths end in `FillContent`, and the one that comes second does the drawing.
 * Quest progress is kept in `_questStatusData`, goes along with every later fill, and is also
 * passed to `RefreshQuestRow` for rows already drawn.
 */
#include "lobby/drawer/HvLeftDrawerManager.h"
#include "app/core/AssetParser.h"
#include "app/core/BroadcastManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lobby/drawer/LeftTrayOrTallCardDetails.h"
#include "lobby/drawer/QuestRows.h"
#include "lobby/scene/CarouselAndTallCardData.h"
#include "lobby/scene/QuestStatusData.h"

namespace hv {

namespace {
constexpr const char* kChannel = "Drawer";
}

void HvLeftDrawerManager::Describe(Class<HvLeftDrawerManager>& c) {
    c.Field("listViewManager", &HvLeftDrawerManager::listViewManager);
    c.Field("_broadCastKeys", &HvLeftDrawerManager::_broadCastKeys);
    c.Field("traySlotPrefab", &HvLeftDrawerManager::traySlotPrefab);
    c.Field("isTallCard", &HvLeftDrawerManager::isTallCard);
    c.Field("isLobbyReady", &HvLeftDrawerManager::isLobbyReady);
    c.Field("isBroadCastListner", &HvLeftDrawerManager::isBroadCastListner);
    c.Field("ItemWidth", &HvLeftDrawerManager::ItemWidth);
}

// Listening needs both the flag and at least one key. `OnDestroyed` tests the flag alone, so the
// flag and the keys have to stay the same between the two calls for the removal to match.
void HvLeftDrawerManager::OnCreated() {
    if (!_broadCastKeys.empty() && isBroadCastListner)
        BroadcastManager::AddListener(Ref<Component>(this), _broadCastKeys);
}

void HvLeftDrawerManager::OnDestroyed() {
    if (isBroadCastListner) BroadcastManager::RemoveListener(_broadCastKeys, Ref<Component>(this));
}

void HvLeftDrawerManager::OnFirstFrame() {
    // The callback is moved into whichever request the branch below creates, so exactly one
    // request takes it.
    auto listener = Callback<const HTTPResponse&>::Bind(this, &HvLeftDrawerManager::LeftDrawerResponseListner);
    if (isTallCard)
        LobbyAuthDependentRequest::CreateTallCardRequest(std::move(listener), "")->SendReq();
    else
        LobbyAuthDependentRequest::CreateLeftTrayRequest(std::move(listener))->SendReq();
}

void HvLeftDrawerManager::LeftDrawerResponseListner(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::ServerError) {
        LogInfo(kChannel, "Server Error : Left Tray or Tall Card Response not Available");
        return;
    }
    // Other failures and an empty body end here without a log, and a text stored earlier stays as
    // it was.
    if (response.responseStatus != ResponseStatus::Success || response.responseData.empty()) return;
    // The text is stored even while the lobby is not ready, because `BroadcastMessage` fills from
    // it when LobbyReady arrives.
    tallCardOrLeftTrayRes = response.responseData;
    if (isLobbyReady) FillContent(tallCardOrLeftTrayRes);
}

void HvLeftDrawerManager::FillContent(const std::string& jsonData) {
    if (jsonData.empty()) return;
    listData = LeftTrayOrTallCardDetails::Parse(jsonData);
    // This check comes before the old rows are destroyed, so an unreadable or empty answer does
    // not clear the drawer.
    if (!listData || listData->LeftTrayOrTallCardList.empty()) {
        LogWarning(kChannel, "Notification List empty");
        return;
    }
    if (!listViewManager) return;
    // Old rows must be gone before new ones are added: `RefreshQuestRow` pairs list entry i with
    // child i, and a leftover row would shift every pair.
    for (auto& child : listViewManager->Children())
        DestroyNow(child);
    auto& assets = Engine::Get().GetAssets();
    for (const auto& slot : listData->LeftTrayOrTallCardList) {
        auto row = assets.Instantiate(traySlotPrefab, listViewManager);
        Args data{Value(slot)};
        // The progress is added to each row without comparing quest ids here; it is the second
        // argument, after the slot.
        if (_questStatusData) data.Add(Value(_questStatusData));
        if (auto handler = row->Get<AssetParser>()) handler->SetAsset(Value(Ref<Component>(this)), data);
    }
}

void HvLeftDrawerManager::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (!datas || datas->Size() == 0) return;
    if (key == BroadcastKeys::LobbyReady) {
        // Data whose first value is not a bool counts as not ready.
        isLobbyReady = datas->First<bool>().value_or(false);
        // Rows already present mean a repeated LobbyReady does not rebuild them. If the answer has
        // not come yet the stored text is empty, `FillContent` returns at once, and the response
        // listener fills later.
        if (isLobbyReady && !TotalItems()) FillContent(tallCardOrLeftTrayRes);
        LogInfo(kChannel, "****** BroadCasted Left Tray Data");
        return;
    }
    if (key != BroadcastKeys::TallCardGameSpinCount) return;
    auto status = (*datas)[0].As<QuestStatusData>();
    if (!status) return;
    // Stored before the list is looked at, so progress that comes ahead of the slots is not lost.
    _questStatusData = status;
    if (listData && listViewManager)
        RefreshQuestRow(listData->LeftTrayOrTallCardList, *listViewManager, Ref<Component>(this), status);
}

HV_COMPONENT(HvLeftDrawerManager);

} // namespace hv
