#pragma once
// A carousel page of the show lobby: a title, a description and a picture, or, without a title, one picture that
// fills the page. Pictures load from the carousel's base address followed by the page's image name, only when both
// are given.
#include "app/core/AssetParser.h"
#include "showgame/lobby/CarouselPageData.h"
#include <memory>
#include <string>

namespace hv {

class Label;
class LazyLoader;

class BRIXComingSoonItemHandler final : public AssetParser {
public:
    static void Describe(Class<BRIXComingSoonItemHandler>& c);
    void SetAsset(Value target, const Args& data) override;
    void SetContent();

    Ref<Object> _TextGroup, _FullImageGo;
    Ref<Label> _Title, _Description;
    Ref<LazyLoader> _GroupImage, _FullImage;

private:
    void Load(const Ref<LazyLoader>& image);
    CarouselPageData carouselData;
};

} // namespace hv
