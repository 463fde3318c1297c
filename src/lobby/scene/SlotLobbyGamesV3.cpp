#include "lobby/scene/SlotLobbyGamesV3.h"
#include "app/core/AssetParser.h"
#include "app/core/BroadcastManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "slots/lobby/SlotLobbyResponse.h"

namespace hv {

void SlotLobbyGamesV3::Describe(Class<SlotLobbyGamesV3>& c) {
    c.Extends<AbstractSlotLobbyGames>();
    c.Field("_ListViewManager", &SlotLobbyGamesV3::_ListViewManager);
    c.Field("_RowTemplate", &SlotLobbyGamesV3::_RowTemplate);
    c.Field("_EmptyState", &SlotLobbyGamesV3::_EmptyState);
    c.Field("broadcastKeys", &SlotLobbyGamesV3::broadcastKeys);
}

void SlotLobbyGamesV3::OnCreated() { BroadcastManager::AddListener(Ref<Component>(this), broadcastKeys); }
void SlotLobbyGamesV3::OnDestroyed() { BroadcastManager::RemoveListener(broadcastKeys, Ref<Component>(this)); }

void SlotLobbyGamesV3::FillGames(const Args& dataList) {
    mSlotLobbyRes = dataList.Size() > 0 ? dataList[0].As<GetSlotLobbyResponse>() : nullptr;
    isGameDataReceived = true;
    SetData();
}

void SlotLobbyGamesV3::FillExtra(const std::optional<Args>& dataList) {
    isLobbyExtraDataReceived = true;
    if (dataList) SetData();
}

void SlotLobbyGamesV3::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::LobbyReady) return;
    auto ready = datas ? datas->First<bool>() : std::nullopt;
    if (ready && !isLobbyReady) {
        isLobbyReady = *ready;
        SetData();
        return;
    }
    // Ready already, or no value: start over for the next update; what is on screen stays.
    isLobbyReady = isGameDataReceived = isLobbyExtraDataReceived = false;
    mSlotLobbyRes = nullptr;
}

void SlotLobbyGamesV3::SetData() {
    if (!isGameDataReceived || !isLobbyExtraDataReceived || !_ListViewManager || !isLobbyReady) return;
    std::vector<std::shared_ptr<LobbyCategory>> rows;
    if (mSlotLobbyRes && mSlotLobbyRes->lobbyItemCategories)
        for (const auto& item : *mSlotLobbyRes->lobbyItemCategories)
            if (auto category = std::dynamic_pointer_cast<LobbyCategory>(item)) rows.push_back(category);
    if (_EmptyState) _EmptyState->SetActive(rows.empty() && RowCount() == 0);
    if (rows.empty()) return; // nothing new: what is shown stays
    SetList(rows);
}

void SlotLobbyGamesV3::SetList(const std::vector<std::shared_ptr<LobbyCategory>>& rows) {
    for (auto& child : _ListViewManager->Children()) DestroyNow(child);
    auto& assets = Engine::Get().GetAssets();
    for (const auto& row : rows) {
        auto object = assets.Instantiate(_RowTemplate, _ListViewManager);
        if (auto handler = object->Get<AssetParser>()) handler->SetAsset(Value(Ref<Component>(this)), Args{Value(row)});
    }
}

size_t SlotLobbyGamesV3::RowCount() const { return _ListViewManager ? _ListViewManager->ChildCount() : 0; }

HV_COMPONENT(SlotLobbyGamesV3);

} // namespace hv
