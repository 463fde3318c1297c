#pragma once
// One page of the avatar catalogue: the rows (each address relative to the page's base address) and the paging
// fields, which are kept but not followed: the avatar pop-up shows one page.
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

/// One avatar of the catalogue; `Selected` marks the player's current one.
struct ALArray : ListItemData {
    std::optional<std::string> ID;
    std::string AURL; // "url", relative to the page's base address
    bool Selected = false;
    /// Nothing for an absent node.
    static std::shared_ptr<ALArray> Parse(const Json& node);
};

struct AL : Record {
    std::optional<ListItems> AlListItemData; // "al": absent unless the array has an element
    bool NP = false;
    int NPN = 0, PPN = 0, CPN = 0;
    std::string AURL; // "aUri"
    /// Despite its name, it reads the page from text; nothing for empty text or text that is no object.
    static std::shared_ptr<AL> ToJson(std::string_view text);
};

} // namespace hv
