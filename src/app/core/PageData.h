#pragma once
// The range block of a paged answer: how many items there are and which of them this answer holds.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <string_view>

namespace hv {

struct PageData : Record {
    int64_t TotalItems = 0;
    int64_t FromIndex = 0;
    int64_t ToIndex = 0;

    /// "total", "fromIndx" and "toIndx" of a reply object; nothing for empty text or text that is not an object.
    static std::shared_ptr<PageData> JsonToPageData(std::string_view text) {
        if (text.empty()) return nullptr;
        auto json = Json::Parse(text);
        if (!json.IsObject()) return nullptr;
        auto page = std::make_shared<PageData>();
        page->TotalItems = json["total"].Int();
        page->FromIndex = json["fromIndx"].Int();
        page->ToIndex = json["toIndx"].Int();
        return page;
    }
};

} // namespace hv
