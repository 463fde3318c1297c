#pragma once
// One banner of the carousel or one tall card: its picture and title; a tap opens its game like a game tile.
#include "app/core/AssetParser.h"
#include <memory>

namespace hv {

class Button;
class Image;
class Label;
struct CarouselAndTallcardItemData;

class CarouselItemHandler final : public AssetParser {
public:
    static void Describe(Class<CarouselItemHandler>& c);
    Ref<Image> _Picture;
    Ref<Label> _Title;
    Ref<Button> _Btn;
    std::shared_ptr<CarouselAndTallcardItemData> mItem;

    void SetAsset(Value target, const Args& dataList) override;
    void OnClickItem();
    void OnCreated() override;
};

} // namespace hv
