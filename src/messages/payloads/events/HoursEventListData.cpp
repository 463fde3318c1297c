/*
 * Parses one timed event and builds its picture addresses. The icon path has to be read before the
 * game list, because each address starts with it.
 */
#include "messages/payloads/events/HoursEventListData.h"

namespace hv {
namespace {
std::vector<std::string> Texts(const Json& node) {
    std::vector<std::string> texts;
    for (const Json& item : node.Elements())
        texts.push_back(item.Text());
    return texts;
}
} // namespace

std::shared_ptr<HoursEventListData> HoursEventListData::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto event = std::make_shared<HoursEventListData>();
    if (node.Has("remainingTime")) event->RemainingTime = node["remainingTime"].Number();
    if (node.Has("eventType")) {
        // lType comes from the base list item and is left alone when no type is sent.
        event->lType = node["eventType"].Text();
        event->EventType = event->lType;
    }
    if (node.Has("imgIconPath")) event->ImageIconPath = node["imgIconPath"].Text();
    if (node["msg"].IsArray()) event->MessageList = Texts(node["msg"]);
    const Json games = node["casinoGameList"];
    if (games.IsArray() && games.Count() > 0) {
        // No separator is added: icon path "a/b_" with games "x" and "y" gives "a/b_x" and
        // "a/b_y". Without an icon path the addresses are just the names.
        const std::string icon = event->ImageIconPath.value_or("");
        std::vector<std::string> paths;
        for (const std::string& game : Texts(games))
            paths.push_back(icon + game);
        event->ImagePathList = std::move(paths);
    }
    return event;
}

} // namespace hv
