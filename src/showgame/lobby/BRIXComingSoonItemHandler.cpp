#include "showgame/lobby/BRIXComingSoonItemHandler.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"

namespace hv {

HV_COMPONENT(BRIXComingSoonItemHandler);

namespace {
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetIfAny(const Ref<Label>& label, const std::string& text) {
    if (label && !text.empty()) label->SetText(text);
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
    for (const Value& item : data) {
        if (auto text = item.Get<std::string>()) imgStr = *text;
        if (auto page = item.As<CarouselViewData>()) carouselData = page;
    }
    SetContent();
}

void BRIXComingSoonItemHandler::SetContent() {
    if (!carouselData) return;
    const bool titled = !carouselData->Title.empty();
    Show(_TextGroup, titled);
    Show(_FullImageGo, !titled);
    if (!titled) return Load(_FullImage);
    SetIfAny(_Title, carouselData->Title);
    SetIfAny(_Description, carouselData->Description);
    Load(_GroupImage);
}

void BRIXComingSoonItemHandler::Load(const Ref<LazyLoader>& image) {
    if (!image || carouselData->Image.empty() || imgStr.empty()) return;
    image->SetAsset(Value(Ref<Component>(this)), Args{Value(imgStr + carouselData->Image)});
}

} // namespace hv
