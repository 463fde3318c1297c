#pragma once
// What a page of the show lobby's carousel is filled with: the carousel's image address (a text datum) and the
// page's record, in any order; and the page's picture address, which needs both.
#include "base/Value.h"
#include "engine/Handle.h"
#include "engine/widgets/Label.h"
#include "showgame/records/BRIXGameList.h"
#include <memory>
#include <string>

namespace hv {

struct CarouselPageData {
    std::string imgStr;
    std::shared_ptr<CarouselViewData> page;

    void Take(const Args& data) {
        for (const Value& item : data) {
            if (auto text = item.Get<std::string>()) imgStr = *text;
            if (auto record = item.As<CarouselViewData>()) page = record;
        }
    }
    /// Empty unless both the base address and the page's image name are given.
    std::string PictureUrl() const {
        return imgStr.empty() || !page || page->Image.empty() ? std::string() : imgStr + page->Image;
    }
};

/// A page's text, set only when there is one.
inline void SetIfAny(const Ref<Label>& label, const std::string& text) {
    if (label && !text.empty()) label->SetText(text);
}

} // namespace hv
