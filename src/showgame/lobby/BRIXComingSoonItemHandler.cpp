/*
 * Shows a carousel page in one of two layouts, chosen by whether the page has a title. SetAsset
 * stores the data and SetContent switches the layout's objects, then Load puts the same page
 * picture into the image widget of the layout in use.
 */
#include "showgame/lobby/BRIXComingSoonItemHandler.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"

namespace hv {

HV_COMPONENT(BRIXComingSoonItemHandler);

namespace {
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void BRIXComingSoonItemHandler::Describe(Class<BRIXComingSoonItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_TextGroup", &BRIXComingSoonItemHandler::_TextGroup);
    c.Field("_FullImageGo", &BRIXComingSoonItemHandler::_FullImageGo);
    c.Field("_Title", &BRIXComingSoonItemHandler::_Title);
    c.Field("_Description", &BRIXComingSoonItemHandler::_Description);
    c.Field("_GroupImage", &BRIXComingSoonItemHandler::_GroupImage);
    c.Field("_FullImage", &BRIXComingSoonItemHandler::_FullImage);
}

void BRIXComingSoonItemHandler::SetAsset(Value, const Args& data) {
    carouselData.Take(data);
    SetContent();
}

void BRIXComingSoonItemHandler::SetContent() {
    const auto& page = carouselData.page;
    if (!page) return;
    const bool titled = !page->Title.empty();
    // The two layouts are switched as opposites on every call, so a page reused for other data
    // does not show both.
    Show(_TextGroup, titled);
    Show(_FullImageGo, !titled);
    // The full-image layout has no texts, so a description that comes without a title is not
    // shown.
    if (!titled) return Load(_FullImage);
    SetIfAny(_Title, page->Title);
    SetIfAny(_Description, page->Description);
    Load(_GroupImage);
}

void BRIXComingSoonItemHandler::Load(const Ref<LazyLoader>& image) {
    const std::string url = carouselData.PictureUrl();
    // With no address the loader is not called, and the widget keeps what it had.
    if (image && !url.empty()) image->SetAsset(Value(Ref<Component>(this)), Args{Value(url)});
}

} // namespace hv
