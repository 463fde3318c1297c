#pragma once
// A prize drawing, as the app-version and sign-in answers carry it ("drawInfo"): the prize's pictures by name and
// whether the player may enter and has entered. The sign-up and sign-in pop-ups read it.
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Json;

struct DrawData {
    std::string Title;
    std::vector<std::string> Desc; // description lines
    std::string PrizePreviewUrl;
    std::string PrizeUrl;
    bool EnterDraw = false;
    bool AcceptDraw = false;

    /// Nothing for a missing or empty block.
    static std::shared_ptr<DrawData> Parse(const Json& node);
};

} // namespace hv
