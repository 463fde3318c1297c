#include "lobby/scene/SlotLobbyGamesV3.h"
#include "app/core/AssetParser.h"
#include "app/core/BroadcastManager.h"
#include "app/core/ProcessStatics.h"
#include "app/core/UserProperty.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/scene/CarouselAndTallCardData.h"
#include "lobby/scene/SlotLobbyGameCategoryHandler.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include <optional>

namespace hv {

void SlotLobbyGamesV3::Describe(Class<SlotLobbyGamesV3>& c) {
    c.Extends<AbstractSlotLobbyGames>();
    c.Field("_ListViewManager", &SlotLobbyGamesV3::_ListViewManager);
    c.Field("_RowTemplate", &SlotLobbyGamesV3::_RowTemplate);
    c.Field("_EmptyState", &SlotLobbyGamesV3::_EmptyState);
    c.Field("_CarouselTemplate", &SlotLobbyGamesV3::_CarouselTemplate);
    c.Field("_TallCardTemplate", &SlotLobbyGamesV3::_TallCardTemplate);
    c.Field("broadcastKeys", &SlotLobbyGamesV3::broadcastKeys);
}

namespace {
// Where the list of rows stood when the lobby last closed (1: at the top), so that a player back from a game finds
// the lobby where they left it.
std::optional<float> sKeptPosition;
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { sKeptPosition.reset(); });
} // namespace

void SlotLobbyGamesV3::OnCreated() {
    BroadcastManager::AddListener(Ref<Component>(this), broadcastKeys);
    if (auto scroll = Get<ScrollView>())
        scroll->onValueChanged.Add(Callback<Vec2>::Bind(this, &SlotLobbyGamesV3::KeepPosition));
}

void SlotLobbyGamesV3::KeepPosition(Vec2 position) {
    // Only a list whose rows are all there: while it fills, it grows from the top.
    if (mSettled) sKeptPosition = position.y;
}

void SlotLobbyGamesV3::OnDestroyed() {
    BroadcastManager::RemoveListener(broadcastKeys, Ref<Component>(this));
    UserProperty::LobbyTallcardAndCarouselSpinAndWinList = nullptr;
}

void SlotLobbyGamesV3::FillGames(const Args& dataList) {
    mSlotLobbyRes = dataList.Size() > 0 ? dataList[0].As<GetSlotLobbyResponse>() : nullptr;
    isGameDataReceived = true;
    SetData();
}

void SlotLobbyGamesV3::FillExtra(const std::optional<Args>& dataList) {
    isLobbyExtraDataReceived = true;
    if (!dataList) return;
    carouselAndTallCardData = dataList->Size() > 0 ? (*dataList)[0].As<CarouselAndTallCardData>() : nullptr;
    SetData();
}

void SlotLobbyGamesV3::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key == BroadcastKeys::TallCardGameSpinCount) return KeepQuestStatus(datas);
    if (key != BroadcastKeys::LobbyReady) return;
    // The value is the first item; a first item of another kind is no readiness news at all.
    const bool empty = !datas || datas->Empty();
    if (!empty && !(*datas)[0].Is<bool>()) return;
    auto ready = empty ? std::nullopt : datas->At<bool>(0);
    if (ready && !isLobbyReady) {
        isLobbyReady = *ready;
        SetData();
        return;
    }
    // Ready already, or no value: start over for the next update; what is on screen stays.
    isLobbyReady = isGameDataReceived = isLobbyExtraDataReceived = false;
    mSlotLobbyRes = nullptr;
    carouselAndTallCardData = nullptr;
}

void SlotLobbyGamesV3::SetData() {
    if (!isGameDataReceived || !isLobbyExtraDataReceived || !_ListViewManager || !isLobbyReady) return;
    std::vector<std::shared_ptr<LobbyCategory>> rows;
    if (mSlotLobbyRes)
        if (const auto& categories = mSlotLobbyRes->lobbyItemCategories)
            for (const auto& item : *categories)
                if (auto category = std::dynamic_pointer_cast<LobbyCategory>(item)) rows.push_back(category);
    if (auto extra = carouselAndTallCardData) {
        if (auto carousel = extra->carouselCategory)
            rows.insert(rows.begin(), rows.empty() ? carousel : std::make_shared<LobbyCategory>(*carousel));
        if (extra->tallcardCategory) rows.push_back(extra->tallcardCategory);
    }
    if (_EmptyState) _EmptyState->SetActive(rows.empty() && RowCount() == 0);
    if (rows.empty()) return; // nothing new: what is shown stays
    SetList(rows);
}

void SlotLobbyGamesV3::SetList(const std::vector<std::shared_ptr<LobbyCategory>>& rows) {
    StopTasks(kFillRowsTask);
    mSettled = false;
    for (auto& child : _ListViewManager->Children())
        DestroyNow(child);
    auto& assets = Engine::Get().GetAssets();
    std::vector<std::pair<Ref<Object>, std::shared_ptr<LobbyCategory>>> made;
    for (const auto& row : rows) {
        const std::string& type = row->lType;
        const std::string& name = type == CarouselAndTallCardData::kCarouselType   ? _CarouselTemplate
                                  : type == CarouselAndTallCardData::kTallCardType ? _TallCardTemplate
                                                                                   : _RowTemplate;
        made.emplace_back(assets.Instantiate(name, _ListViewManager), row);
    }
    if (Obj().ActiveInHierarchy()) {
        Start(FillRows(std::move(made)), kFillRowsTask);
        return;
    }
    for (auto& [object, row] : made)
        FillRow(object, row);
    mSettled = true;
}

Task SlotLobbyGamesV3::ReturnToKeptPosition() {
    // Once the rows are laid out at their full height.
    co_await NextFrame();
    co_await EndOfFrame();
    if (auto scroll = Get<ScrollView>(); scroll && sKeptPosition) scroll->SetVerticalNormalized(*sKeptPosition);
    mSettled = true;
}

Task SlotLobbyGamesV3::FillRows(std::vector<std::pair<Ref<Object>, std::shared_ptr<LobbyCategory>>> rows) {
    size_t left = kTilesPerFrame;
    for (auto& [object, row] : rows) {
        auto handler = object ? object->Get<SlotLobbyGameCategoryHandler>() : Ref<SlotLobbyGameCategoryHandler>();
        if (!handler) {
            FillRow(object, row);
            continue;
        }
        handler->BindLater(Value(Ref<Component>(this)), Args{Value(row)});
        // The row's title shows at once; its tiles come a few a frame, in order, so that no frame sets up many.
        while (handler && handler->TilesOwed() > 0) {
            if (left == 0) {
                co_await NextFrame();
                left = kTilesPerFrame;
                continue; // the row may have gone, or been bound again, meanwhile
            }
            left -= handler->MakeTiles(left);
        }
    }
    Start(ReturnToKeptPosition(), "keptPosition");
}

void SlotLobbyGamesV3::FillRow(const Ref<Object>& object, const std::shared_ptr<LobbyCategory>& row) {
    if (!object) return;
    if (auto handler = object->Get<AssetParser>()) handler->SetAsset(Value(Ref<Component>(this)), Args{Value(row)});
}

void SlotLobbyGamesV3::KeepQuestStatus(const std::optional<Args>& datas) {
    if (!_ListViewManager || !datas || datas->Size() == 0) return;
    auto record = (*datas)[0].As<Record>();
    if (!record) return;
    auto& list = UserProperty::LobbyTallcardAndCarouselSpinAndWinList;
    if (!list) list = std::make_shared<std::vector<std::shared_ptr<Record>>>();
    list->push_back(record);
}

size_t SlotLobbyGamesV3::RowCount() const { return _ListViewManager ? _ListViewManager->ChildCount() : 0; }

HV_COMPONENT(SlotLobbyGamesV3);

} // namespace hv
