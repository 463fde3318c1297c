#pragma once
// The how-to answer: a base address and the page pictures for three screen shapes ("4:3", "16:9", "19.5:9" under
// "items"). Each page's address is the base followed directly by its name.
#include "slots/lobby/SlotLobbyResponse.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct HowToImage : ListItemData {
    std::string ImageURL;
};

struct HowToData : Record {
    using Pages = std::optional<std::vector<std::shared_ptr<ListItemData>>>;
    std::string BaseURI;
    Pages Aspect_4_3, Aspect_16_9, Aspect_19_Point5_9; // each absent when its array is missing or empty
    /// Nothing when the text is not an object with a member.
    static std::shared_ptr<HowToData> Parse(std::string_view jsonString);
};

} // namespace hv
