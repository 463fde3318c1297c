#pragma once
// One slot of the left drawer: its picture and the one action a tap runs through the alert-command router (a
// "LOAD_VIEW" action runs the command its content names). A slot of a spin quest shows the quest's progress. A
// slot whose picture has a caption in the text table ("LOBBY_CARD_" and the picture's name in capitals) shows it.
#include "app/core/AssetParser.h"
#include <memory>

namespace hv {

struct Action;
struct NotificationDetail;
struct QuestStatusData;
class ProgressBar;

class HvLeftDrawerItemHandler final : public AssetParser {
public:
    static constexpr const char* kLoadView = "LOAD_VIEW";
    static void Describe(Class<HvLeftDrawerItemHandler>& c);

    Ref<Image> traySlotLoder;
    Ref<Button> _Btn;
    std::shared_ptr<Action> imgActions;
    std::shared_ptr<NotificationDetail> notifItem;
    std::shared_ptr<QuestStatusData> questData;
    Ref<Object> spinStatusGo;
    Ref<Label> spinTotal, spinCompletedLevel, spinStatusMsg;
    Ref<ProgressBar> spinProgressBar;
    Ref<Object> animateContent;
    Ref<Object> captionGo; // the caption's band, hidden for a picture without a caption
    Ref<Label> lblCaption;

    void SetAsset(Value target, const Args& dataList) override;
    void FillItemContent(const std::string& mainUrl, const std::vector<std::shared_ptr<Action>>& imageActions,
                         bool isAnimateBorder);
    void OnClickImage();
    void DeInit() override;

    void OnCreated() override;

private:
    void ShowCaption(const std::string& picture);
};

} // namespace hv
