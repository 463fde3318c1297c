#pragma once
// What a notification pop-up, an inbox row or a lobby card shows: a detail with titles, a picture address and
// content blocks; each block with titles, message lines, a duration, picture and button actions and an offer.
// Every key is optional; a missing node parses to nothing.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

/// One picture or button of a content block: what it shows and the command it runs.
struct Action : Record {
    std::string name, PortraitImageName, type, text, ButtonImage, cmd;
    Json content; // "acont", kept as it came

    static std::shared_ptr<Action> ParseAction(const Json& node);
};

/// The offer of a content block.
struct ProductPackagesData : Record {
    std::string promoCode, timerLabel;
    std::optional<std::vector<Json>> packageInfo; // the store packages, set only for a non-empty array

    static std::shared_ptr<ProductPackagesData> Parse(const Json& node);
};

struct Container : Record {
    std::optional<std::vector<std::shared_ptr<Action>>> imgList, btnList; // set only when holding an action
    std::optional<std::vector<std::string>> title, msgArr;
    float dur = 0;
    std::shared_ptr<ProductPackagesData> pdata;

    static std::shared_ptr<Container> Parse(const Json& node);
};

struct NotificationDetail : Record {
    std::optional<std::vector<std::string>> titleList;
    std::string url, MediaURLV2;
    std::optional<std::vector<std::shared_ptr<Container>>> conts;
    bool AnimateContent = false;

    static std::shared_ptr<NotificationDetail> Parse(const Json& node);
    /// False for no block; the list is made on first use.
    bool AddContainer(std::shared_ptr<Container> container);
};

} // namespace hv
