/*
 * Fills a banner or tall card, runs its action on a tap, and keeps its quest box up to date.
 * SetAsset stores the action's fields for OnClickItem and, for a card with a quest, subscribes to
 * spin-count messages. BroadcastMessage appends each record to a list in UserProperty shared by
 * the lobby, and ShowSpinForWin reads the progress back from that list rather than from the
 * message. A card bound after a notice therefore shows it too.
 */
#include "lobby/scene/LobbyCarouselListItemHandler.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "lobby/scene/CarouselAndTallCardData.h"
#include "lobby/scene/QuestStatusData.h"
#include "lobby/tiles/SlotGameItem.h"
#include "net/AlertDialogInfo.h"
#include "net/routing/ZentNetworkManager.h"

namespace hv {

// Scans from the back and stops at the first match. An empty quest id gives nothing, so a card
// without a quest can't match a record whose id is empty.
std::shared_ptr<QuestStatusData> LatestQuestStatus(const std::string& questId) {
    const auto& list = UserProperty::LobbyTallcardAndCarouselSpinAndWinList;
    if (!list || questId.empty()) return nullptr;
    // Every listening card appends the same notification, so the list holds repeats; newer records come last.
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (auto status = std::dynamic_pointer_cast<QuestStatusData>(*it); status && status->QuestId == questId)
            return status;
    return nullptr;
}

void LobbyCarouselListItemHandler::Describe(Class<LobbyCarouselListItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_BannerIconLoader", &LobbyCarouselListItemHandler::_BannerIconLoader);
    c.Field("_Title", &LobbyCarouselListItemHandler::_Title);
    c.Field("_Btn", &LobbyCarouselListItemHandler::_Btn);
    c.Field("spinStatusGo", &LobbyCarouselListItemHandler::spinStatusGo);
    c.Field("spinTotal", &LobbyCarouselListItemHandler::spinTotal);
    c.Field("spinCompletedLevel", &LobbyCarouselListItemHandler::spinCompletedLevel);
    c.Field("spinCompletedAndTotalLevel", &LobbyCarouselListItemHandler::spinCompletedAndTotalLevel);
    c.Field("spinStatusMsg", &LobbyCarouselListItemHandler::spinStatusMsg);
    c.Field("spinProgressBar", &LobbyCarouselListItemHandler::spinProgressBar);
    c.Method("OnClickItem", &LobbyCarouselListItemHandler::OnClickItem);
}

void LobbyTallcardListItemHandler::Describe(Class<LobbyTallcardListItemHandler>& c) {
    c.Extends<LobbyCarouselListItemHandler>();
}

void LobbyCarouselListItemHandler::OnCreated() {
    if (_Btn) _Btn->onClick.Add(Callback<>::Bind(this, &LobbyCarouselListItemHandler::OnClickItem));
    // Hidden until ShowSpinForWin finds a record, so a card without a quest doesn't show an empty
    // box.
    if (spinStatusGo) spinStatusGo->SetActive(false);
}

void LobbyCarouselListItemHandler::OnDestroyed() {
    // Only cards that were bound to a quest have subscribed, so the others have nothing to remove.
    if (!isBroadcastListenerAdded) return;
    BroadcastManager::RemoveListener(BroadcastKeys::TallCardGameSpinCount, Ref<Component>(this));
    isBroadcastListenerAdded = false;
}

void LobbyCarouselListItemHandler::SetAsset(Value target, const Args& dataList) {
    for (size_t i = 0; i < dataList.Size(); ++i) {
        auto item = dataList[i].As<CarouselAndTallcardItemData>();
        if (!item) continue;
        carouselData = item;
        if (_BannerIconLoader && !item->ImageURL.empty()) SetLobbyPicture(*_BannerIconLoader, item->ImageURL);
        SetText(_Title, item->Text);
        if (!item->ActionContent.IsObject()) continue;
        vid = item->ActionContent["vid"].Text();
        questId = item->ActionContent["questId"].Text();
        if (!questId.empty()) {
            // The same card can be bound again; the flag keeps it to one subscription, matching
            // the single removal in OnDestroyed.
            if (!isBroadcastListenerAdded)
                BroadcastManager::AddListener(BroadcastKeys::TallCardGameSpinCount, Ref<Component>(this));
            isBroadcastListenerAdded = true;
            // Progress may have arrived before this card was bound, so it is shown at once without
            // waiting for the next message.
            ShowSpinForWin();
        }
        command = item->Command;
    }
}

void LobbyCarouselListItemHandler::OnClickItem() {
    if (command.empty() || command != kLoadView || vid.empty() || !carouselData) {
        LogInfo("Lobby", "{}", NoActionLog());
        return;
    }
    auto info = std::make_shared<AlertDialogInfo>();
    // The command sent on is the view id from the action content, not the item's own command,
    // which here only served as the "LOAD_VIEW" test.
    info->command = carouselData->ActionContent["vid"].Text();
    info->data = carouselData->ActionContent;
    ZentNetworkManager::AlertDialogActionListener(info);
}

void LobbyCarouselListItemHandler::ShowSpinForWin() {
    if (!spinStatusGo) return;
    auto status = LatestQuestStatus(questId);
    // Runs on every refresh, so the box also disappears again when the card is rebound to a quest
    // without a record.
    spinStatusGo->SetActive(static_cast<bool>(status));
    if (!status) return;
    SetText(spinTotal, std::to_string(status->Total));
    SetText(spinCompletedLevel, std::to_string(status->Complete));
    SetText(spinStatusMsg, status->Message);
    // With 3 of 10 done the label reads "3 / 10" and the bar gets 0.3.
    SetText(spinCompletedAndTotalLevel, std::to_string(status->Complete) + " / " + std::to_string(status->Total));
    if (spinProgressBar) spinProgressBar->SetValue(status->Progress());
}

void LobbyCarouselListItemHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::TallCardGameSpinCount || !datas || datas->Size() == 0) return;
    // Any Record is accepted and stored, also one for another quest; the readers of the list pick
    // out the type and id they want.
    auto record = (*datas)[0].As<Record>();
    if (!record) return;
    auto& list = UserProperty::LobbyTallcardAndCarouselSpinAndWinList;
    if (!list) list = std::make_shared<std::vector<std::shared_ptr<Record>>>();
    // Must come before ShowSpinForWin, which looks only at the list and would otherwise show the
    // previous progress.
    list->push_back(record);
    ShowSpinForWin();
}

HV_COMPONENT(LobbyCarouselListItemHandler);
HV_COMPONENT(LobbyTallcardListItemHandler);

} // namespace hv
