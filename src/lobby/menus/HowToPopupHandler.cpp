/*
 * Shows how-to pages in a swipeable list with a dot for each. HowToPopupHandler chooses the page
 * list for the screen's shape, builds pages and dots together, and lights the dot of the page that
 * CenterOnChild reports. HowToItemHandler fills one page with its picture and, where a text
 * exists, a caption. A page's position in the list selects its dot, so both must keep the same
 * order.
 */
#include "lobby/menus/HowToPopupHandler.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/menus/HowToData.h"
#include "lobby/tiles/SlotGameItem.h"
#include "ui/lists/ViewPageHandler.h"

namespace hv {

void HowToPopupHandler::Describe(Class<HowToPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("listViewManager", &HowToPopupHandler::listViewManager);
    c.Field("listViewPager", &HowToPopupHandler::listViewPager);
    c.Field("_PageTemplate", &HowToPopupHandler::_PageTemplate);
    c.Field("_DotTemplate", &HowToPopupHandler::_DotTemplate);
    c.Method("OnClickClose", &HowToPopupHandler::OnClickClose);
}

void HowToPopupHandler::SetAsset(Value target, const Args& dataList) {
    if (dataList.Size() == 0) return;
    _tutorialData = dataList[0].As<HowToData>();
    LogInfo("HowTo", "Popup => {}", _tutorialData ? _tutorialData->BaseURI : "no pages");
    if (_tutorialData) GetDeviceInfo(_tutorialData, ZentDeviceDetail::GetResolution());
}

void HowToPopupHandler::GetDeviceInfo(const std::shared_ptr<HowToData>& urlData, ZentDeviceDetail::Resolution shape) {
    if (!listViewManager || !urlData) return;
    using R = ZentDeviceDetail::Resolution;
    // The 16:9 list is the default, also for an unknown shape, and a 3:2 screen shares the 4:3
    // list. If the chosen list is absent, no other shape's pages stand in for it and the pop-up
    // stays empty.
    const HowToData::Pages* pages = &urlData->Aspect_16_9;
    if (shape == R::Four_isto_Three || shape == R::Three_isto_Two) pages = &urlData->Aspect_4_3;
    if (shape == R::Nineteen_point_Five_isto_Nine) pages = &urlData->Aspect_19_Point5_9;
    if (shape == R::None) LogInfo("HowTo", "Default break....");
    for (auto& child : listViewManager->Children())
        DestroyNow(child);
    if (listViewPager)
        for (auto& child : listViewPager->Children())
            DestroyNow(child);
    // The dots' objects were destroyed just above, so their references go too; -1 means no page is
    // shown.
    mDots.clear();
    mShownPage = -1;
    if (!*pages) return;
    auto& assets = Engine::Get().GetAssets();
    int number = 0;
    for (const auto& page : **pages) {
        auto row = assets.Instantiate(_PageTemplate, listViewManager);
        // Page numbers start at 1 because the count is raised before it is passed: the first page
        // gets 1, while its dot has index 0.
        if (auto handler = row->Get<AssetParser>())
            handler->SetAsset(Value(Ref<Component>(this)), Args{Value(page), Value(++number)});
        if (listViewPager) mDots.push_back(assets.Instantiate(_DotTemplate, listViewPager)->Get<ViewPageHandler>());
    }
    // The pages swipe in a view that centres one at a time; its dot follows.
    if (auto centre = listViewManager->Parent() ? listViewManager->Parent()->Get<CenterOnChild>() : nullptr;
        centre && !mListening) {
        // Bound once only; a second fill of the same pop-up would otherwise add another listener
        // and handle each swipe twice.
        centre->onCenter.Add(Callback<Ref<Object>>::Bind(this, &HowToPopupHandler::OnPageCentred));
        mListening = true;
    }
    LightDot(0);
}

void HowToPopupHandler::OnPageCentred(Ref<Object> page) {
    if (!page || !listViewManager) return;
    const auto& pages = listViewManager->Children();
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i] == page) LightDot(static_cast<int>(i));
}

// With three dots, page 1 lights the middle one and clears the others. A page without a dot clears
// them all.
void HowToPopupHandler::LightDot(int page) {
    mShownPage = page;
    for (size_t i = 0; i < mDots.size(); ++i)
        if (mDots[i]) mDots[i]->SetSelected(static_cast<int>(i) == page);
}

void HowToItemHandler::Describe(Class<HowToItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_TutorialImgBG", &HowToItemHandler::_TutorialImgBG);
    c.Field("_Caption", &HowToItemHandler::_Caption);
}

void HowToItemHandler::SetAsset(Value target, const Args& dataList) {
    // The target is only tested, not used; HowToPopupHandler passes itself, so its pages get past
    // this check.
    if (target.IsNull() || dataList.Size() == 0) return;
    for (size_t i = 0; i < dataList.Size(); ++i) {
        auto page = dataList[i].As<HowToImage>();
        // The page number travels in the same arguments and is not a picture, so it is passed over
        // here and read below.
        if (!page) continue;
        howToImage = page;
        if (!page->ImageURL.empty() && _TutorialImgBG) SetLobbyPicture(*_TutorialImgBG, page->ImageURL);
    }
    if (!_Caption) return;
    const auto number = dataList.First<int>();
    // Page 2 looks up kCaptionKey followed by "2". Without a number or a text under that key the
    // caption is hidden, so no stale or blank label shows.
    const std::string key = number ? kCaptionKey + std::to_string(*number) : std::string();
    const bool captioned = !key.empty() && Engine::Get().GetTexts().Has(key);
    _Caption->Obj().SetActive(captioned);
    if (captioned) _Caption->SetKey(key);
}

HV_COMPONENT(HowToPopupHandler);
HV_COMPONENT(HowToItemHandler);

} // namespace hv
