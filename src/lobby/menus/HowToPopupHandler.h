#pragma once
// The how-to pop-up: a swipeable list of page pictures, the set that fits the screen's shape (4:3 and 3:2 screens
// the "4:3" pages, 16:9 the "16:9" ones, tall screens "19.5:9", anything else "16:9"). A shape without pages shows
// an empty list. One page of it is a HowToItemHandler.
#include "app/core/AssetParser.h"
#include "app/startup/ZentDeviceDetail.h"
#include <memory>
#include <vector>

namespace hv {

struct HowToData;
struct HowToImage;

class Label;
class ViewPageHandler;

class HowToPopupHandler final : public AssetParser {
public:
    static void Describe(Class<HowToPopupHandler>& c);

    Ref<Object> listViewManager; // the pages' parent
    Ref<Object> listViewPager;   // one dot a page
    std::string _PageTemplate = "lobby/HowToPage";
    std::string _DotTemplate = "lobby/HowToDot";
    std::shared_ptr<HowToData> _tutorialData;

    void SetAsset(Value target, const Args& dataList) override;
    /// Shows the pages for this screen shape.
    void GetDeviceInfo(const std::shared_ptr<HowToData>& urlData, ZentDeviceDetail::Resolution shape);
    void OnClickClose() { Destroy(Owner()); }
    void PopupTurnedOff() override { OnClickClose(); }
    size_t PageCount() const { return listViewManager ? listViewManager->ChildCount() : 0; }
    /// The page whose dot is lit: the one centred in the view, the first when the pages are shown.
    int ShownPage() const { return mShownPage; }

private:
    void OnPageCentred(Ref<Object> page);
    void LightDot(int page);
    std::vector<Ref<ViewPageHandler>> mDots;
    int mShownPage = -1;
    bool mListening = false;
};

/// One page: its picture, and, given its number (from 1), the caption the text table has for that step of the road
/// ("LOBBY_HOWTO_PAGE_" and the number); a page the table has no words for shows its picture alone.
class HowToItemHandler final : public AssetParser {
public:
    static constexpr const char* kCaptionKey = "LOBBY_HOWTO_PAGE_";
    static void Describe(Class<HowToItemHandler>& c);
    Ref<Image> _TutorialImgBG;
    Ref<Label> _Caption;
    std::shared_ptr<HowToImage> howToImage;
    void SetAsset(Value target, const Args& dataList) override;
};

} // namespace hv
