#pragma once
// One carousel banner (LobbyCarouselListItemHandler) or tall card (LobbyTallcardListItemHandler): its picture, and
// a tap that runs its action's router command ("vid") with the action as data; only "LOAD_VIEW" actions run. A card
// tied to a spin quest shows the player's progress and follows the quest's notifications, always the latest one.
#include "app/core/AssetParser.h"
#include "app/core/IBroadcastListner.h"
#include <memory>
#include <string>

namespace hv {

class Image;
class Label;
class Button;
class ProgressBar;
struct CarouselAndTallcardItemData;
struct QuestStatusData;

class LobbyCarouselListItemHandler : public AssetParser, public IBroadcastListner {
public:
    static constexpr const char* kLoadView = "LOAD_VIEW";
    static void Describe(Class<LobbyCarouselListItemHandler>& c);

    Ref<Image> _BannerIconLoader;
    Ref<Label> _Title;
    Ref<Button> _Btn;
    Ref<Object> spinStatusGo;
    Ref<Label> spinTotal, spinCompletedLevel, spinCompletedAndTotalLevel, spinStatusMsg;
    Ref<ProgressBar> spinProgressBar;
    std::shared_ptr<CarouselAndTallcardItemData> carouselData;
    std::string vid, questId, command;
    bool isBroadcastListenerAdded = false;

    void SetAsset(Value target, const Args& dataList) override;
    void OnClickItem();
    /// Shows the latest progress record of this card's quest, or hides the quest box when there is none.
    void ShowSpinForWin();
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;

    void OnCreated() override;
    void OnDestroyed() override;

protected:
    virtual const char* NoActionLog() const { return "There is no action contents associated to carousel item"; }
};

class LobbyTallcardListItemHandler final : public LobbyCarouselListItemHandler {
public:
    static void Describe(Class<LobbyTallcardListItemHandler>& c);

protected:
    const char* NoActionLog() const override { return "There is no action contents associated to tallcard item"; }
};

/// The latest record in the lobby's quest progress list for this quest; nothing when there is none.
std::shared_ptr<QuestStatusData> LatestQuestStatus(const std::string& questId);

} // namespace hv
