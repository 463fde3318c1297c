/*
 * Copies a prize drawing out of a JSON answer; a node that is no object or has no members gives
 * null, so callers test the result before reading it.
 */
#include "app/config/DrawData.h"
#include "base/Json.h"

namespace hv {

std::shared_ptr<DrawData> DrawData::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto draw = std::make_shared<DrawData>();
    draw->Title = node["title"].Text();
    for (const Json& line : node["desc"].Elements())
        draw->Desc.push_back(line.Text());
    draw->PrizePreviewUrl = node["prizePreviewUrl"].Text();
    draw->PrizeUrl = node["prizeUrl"].Text();
    draw->EnterDraw = node["enterDraw"].Bool();
    draw->AcceptDraw = node["acceptDraw"].Bool();
    return draw;
}

} // namespace hv
