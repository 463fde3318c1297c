/*
 * Fills the page from its carousel record and keeps what the prize button needs later. SetAsset
 * stores the arguments in carouselData, then SetContent copies texts, picture, buttons and cut-off
 * timer into whichever widgets are bound. The prize link and the policy are picked up while
 * walking the buttons, so OnClickPrizeInfo depends on an earlier SetContent whose page carried
 * them. The entry button needs none of this and goes straight to the launcher with the lobby as
 * source.
 */
#include "showgame/drawing/BRIXEnterDrawItemHandler.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "showgame/drawing/BRIXPrizeInfoHandler.h"
#include "showgame/drawing/BRIXStreakLauncher.h"
#include "ui/timers/CountDownTimer.h"
#include <charconv>

namespace hv {

HV_COMPONENT(BRIXEnterDrawItemHandler);

void BRIXEnterDrawItemHandler::Describe(Class<BRIXEnterDrawItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("imgUrl", &BRIXEnterDrawItemHandler::imgUrl);
    c.Field("tittle", &BRIXEnterDrawItemHandler::tittle);
    c.Field("subTittle", &BRIXEnterDrawItemHandler::subTittle);
    c.Field("description", &BRIXEnterDrawItemHandler::description);
    c.Field("lblDrawEndDateText", &BRIXEnterDrawItemHandler::lblDrawEndDateText);
    c.Field("drawEndTimeDate", &BRIXEnterDrawItemHandler::drawEndTimeDate);
    c.Field("OnDisbleEnterDraw", &BRIXEnterDrawItemHandler::OnDisbleEnterDraw);
    c.Field("onDisableLabel", &BRIXEnterDrawItemHandler::onDisableLabel);
    c.Field("btmItem", &BRIXEnterDrawItemHandler::btmItem);
    c.Field("btnLabel", &BRIXEnterDrawItemHandler::btnLabel);
    c.Method("OnClickPrizeInfo", &BRIXEnterDrawItemHandler::OnClickPrizeInfo);
    c.Method("OnClickEnterDrae", &BRIXEnterDrawItemHandler::OnClickEnterDrae);
}

void BRIXEnterDrawItemHandler::SetAsset(Value, const Args& data) {
    carouselData.Take(data);
    SetContent();
}

void BRIXEnterDrawItemHandler::SetContent() {
    const auto& page = carouselData.page;
    if (!page) return;
    SetIfAny(tittle, page->Title);
    SetIfAny(subTittle, page->SubTitle);
    SetIfAny(description, page->Description);
    if (const std::string url = carouselData.PictureUrl(); imgUrl && !url.empty())
        imgUrl->SetAsset(Value(Ref<Component>(this)), Args{Value(url)});
    if (btmItem.empty() || !page->ButtonList) return;
    const auto& buttons = *page->ButtonList;
    // Button i belongs to slot i and label i, and the shorter of buttons and slots ends the loop.
    // With three buttons and two slots the third button is not read at all, so a prize link or
    // policy it carries is not picked up either.
    for (size_t i = 0; i < buttons.size() && i < btmItem.size(); ++i) {
        const auto& button = buttons[i];
        if (!btmItem[i] || !button) continue;
        if (i < btnLabel.size() && btnLabel[i]) btnLabel[i]->SetText(button->Label);
        // The replacement object and its label are shared by all slots. When the replacement is
        // not bound, a disabled button keeps its slot visible.
        if (OnDisbleEnterDraw && !button->Enable) {
            OnDisbleEnterDraw->SetActive(true);
            btmItem[i]->SetActive(false);
            SetIfAny(onDisableLabel, button->Label);
        }
        // Link and policy are kept per page, not per button: the last button that names one wins,
        // and the two may come from different buttons.
        if (!button->PrizeUrl.empty()) prizeInfoUrl = button->PrizeUrl;
        if (button->PolicyInfo) mPolicyInfo = button->PolicyInfo;
        const std::string message = button->DrawEndStatusMessage.value_or("");
        const std::string date = button->DrawEndDate.value_or("");
        if (message.empty() || date.empty() || !lblDrawEndDateText || !drawEndTimeDate) continue;
        lblDrawEndDateText->SetText(message);
        int64_t ms = 0;
        // The date must begin with a whole number. A text such as "soon" fails here, so the timer
        // is not started and the label's object is not switched on, though its text is already
        // written.
        if (std::from_chars(date.data(), date.data() + date.size(), ms).ec != std::errc()) continue;
        lblDrawEndDateText->Owner()->SetActive(true);
        drawEndTimeDate->SetTimer(ms, {}, false);
    }
}

void BRIXEnterDrawItemHandler::OnClickPrizeInfo() {
    // The button's link is joined directly to the carousel's base address, with no separator
    // added.
    BRIXPrizeInfoHandler::LaunchPrizeInfo(carouselData.imgStr + prizeInfoUrl, mPolicyInfo);
}

void BRIXEnterDrawItemHandler::OnClickEnterDrae() { BRIXStreakLauncher::OnClickEnterDrawing(kLobbySource, ""); }

} // namespace hv
