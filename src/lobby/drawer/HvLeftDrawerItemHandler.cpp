/*
 * Fills one drawer slot from its notification and acts when it is clicked. SetAsset picks the
 * slot's details and the quest status out of a mixed argument list, then passes each content block
 * to FillItemContent. That method keeps the block's first action in imgActions, loads its picture
 * and sets the caption. OnClickImage later runs whichever action was kept last, so a click depends
 * on an earlier fill.
 */
#include "lobby/drawer/HvLeftDrawerItemHandler.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "lobby/drawer/LeftTrayOrTallCardDetails.h"
#include "lobby/scene/QuestStatusData.h"
#include "lobby/scene/TallCardHandler.h"
#include "lobby/tiles/SlotGameItem.h"
#include "messages/notifications/NotificationContent.h"
#include "net/AlertDialogInfo.h"
#include "net/routing/ZentNetworkManager.h"
#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace hv {

void HvLeftDrawerItemHandler::Describe(Class<HvLeftDrawerItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("traySlotLoder", &HvLeftDrawerItemHandler::traySlotLoder);
    c.Field("_Btn", &HvLeftDrawerItemHandler::_Btn);
    c.Field("spinStatusGo", &HvLeftDrawerItemHandler::spinStatusGo);
    c.Field("spinTotal", &HvLeftDrawerItemHandler::spinTotal);
    c.Field("spinCompletedLevel", &HvLeftDrawerItemHandler::spinCompletedLevel);
    c.Field("spinStatusMsg", &HvLeftDrawerItemHandler::spinStatusMsg);
    c.Field("spinProgressBar", &HvLeftDrawerItemHandler::spinProgressBar);
    c.Field("animateContent", &HvLeftDrawerItemHandler::animateContent);
    c.Field("captionGo", &HvLeftDrawerItemHandler::captionGo);
    c.Field("lblCaption", &HvLeftDrawerItemHandler::lblCaption);
    c.Method("OnClickImage", &HvLeftDrawerItemHandler::OnClickImage);
}

void HvLeftDrawerItemHandler::OnCreated() {
    if (_Btn) _Btn->onClick.Add(Callback<>::Bind(this, &HvLeftDrawerItemHandler::OnClickImage));
    // The quest box and the caption stay hidden until there is something to show in them.
    if (spinStatusGo) spinStatusGo->SetActive(false);
    ShowCaption({});
}

void HvLeftDrawerItemHandler::ShowCaption(const std::string& picture) {
    if (!captionGo || !lblCaption) return;
    // The whole picture name goes into the key in capitals, ending included: "club.png" looks up
    // LOBBY_CARD_CLUB.PNG.
    std::string key = "LOBBY_CARD_" + picture;
    // Taking unsigned char matters: toupper is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    const bool known = !picture.empty() && Engine::Get().GetTexts().Has(key);
    if (known) lblCaption->SetKey(key);
    // A picture without a text hides the caption, so the one before it doesn't linger.
    captionGo->SetActive(known);
}

// Any call throws, so code that ends drawer slots must not go through here.
void HvLeftDrawerItemHandler::DeInit() { throw std::logic_error("a drawer slot is never ended on its own"); }

void HvLeftDrawerItemHandler::SetAsset(Value target, const Args& dataList) {
    // Arguments may come in any order and other types are ignored. A kind missing from this call
    // leaves the earlier notifItem or questData in place, and of two of the same kind the later
    // one wins.
    for (const Value& item : dataList) {
        if (auto slot = item.As<LeftTraySlot>()) notifItem = slot->detail;
        if (auto status = item.As<QuestStatusData>()) questData = status;
    }
    if (!notifItem) return;
    const auto& blocks = notifItem->conts;
    if (!blocks) return;
    // The quest box is only for a slot whose first block has picture actions; each block then names its own quest,
    // and with several blocks the last one decides the picture, the action and the box.
    bool questable = false;
    // An empty block list, a null first block or one without an image list leaves questable false.
    if (!blocks->empty() && blocks->front())
        if (const auto& images = blocks->front()->imgList) questable = !images->empty();
    for (const auto& block : *blocks) {
        if (!block) continue;
        // A block without an image list passes an empty one, which updates only the border and
        // keeps the picture and action of the block before.
        FillItemContent(notifItem->url, block->imgList.value_or(std::vector<std::shared_ptr<Action>>{}),
                        notifItem->AnimateContent);
        // The quest box is optional; the picture above is filled either way.
        if (!spinStatusGo) continue;
        const std::string quest = questable ? LeftTrayOrTallCardDetails::QuestIdOf(*block) : std::string();
        // The empty check is needed because an empty id would otherwise match a status whose
        // QuestId is empty too.
        const bool shown = questData && !quest.empty() && quest == questData->QuestId;
        spinStatusGo->SetActive(shown);
        // A hidden box keeps its old numbers; they are written again before it is next shown.
        if (!shown) continue;
        SetText(spinTotal, std::to_string(questData->Total));
        SetText(spinCompletedLevel, std::to_string(questData->Complete));
        SetText(spinStatusMsg, questData->Message);
        if (spinProgressBar) spinProgressBar->SetValue(questData->Progress());
    }
}

void HvLeftDrawerItemHandler::FillItemContent(const std::string& mainUrl,
                                              const std::vector<std::shared_ptr<Action>>& imageActions,
                                              bool isAnimateBorder) {
    // Only the first action counts. Without one, the picture, caption and click action stay as
    // they were.
    if (!imageActions.empty() && imageActions.front()) {
        imgActions = imageActions.front();
        // The two parts are joined with nothing between them, so mainUrl must bring its own
        // separator.
        if (traySlotLoder && !mainUrl.empty() && !imgActions->name.empty())
            SetLobbyPicture(*traySlotLoder, mainUrl + imgActions->name);
        ShowCaption(imgActions->name);
        const Json& content = imgActions->content;
        // A load-view action that names a "vid" takes that as its command, which is what
        // OnClickImage then compares and sends. The action is shared with the notification, so the
        // change shows there as well; a later fill finds the replaced command.
        if (imgActions->cmd == kLoadView && content.IsObject() && !content["vid"].Text().empty())
            imgActions->cmd = content["vid"].Text();
    }
    // Set on every call, even when there was no picture action.
    if (animateContent) animateContent->SetActive(isAnimateBorder);
}

void HvLeftDrawerItemHandler::OnClickImage() {
    // A click before any action has been filled in does nothing.
    if (!imgActions) return;
    // The VIP club's card opens its details here; every other command goes to the router.
    if (imgActions->cmd == TallCardHandler::kVipDetails) {
        const Json& content = imgActions->content;
        // Content that isn't an object has no "url" to read, so the details open with an empty
        // one.
        TallCardHandler::ShowVIPDetails(content.IsObject() ? content["url"].Text() : std::string());
        return;
    }
    auto info = std::make_shared<AlertDialogInfo>();
    info->command = imgActions->cmd;
    // Without content, data keeps its default value.
    if (imgActions->content.IsPresent()) info->data = imgActions->content;
    ZentNetworkManager::AlertDialogActionListener(info);
}

HV_COMPONENT(HvLeftDrawerItemHandler);

} // namespace hv
