/*
 * Turns the how-to answer's JSON text into a HowToData, using PagesOf to build one page list for
 * each screen shape.
 */
#include "lobby/menus/HowToData.h"
#include "slots/records/JsonReading.h"

namespace hv {

namespace {
HowToData::Pages PagesOf(const Json& array, const std::string& base) {
    if (!array.IsArray() || array.Count() == 0) return std::nullopt;
    std::vector<std::shared_ptr<ListItemData>> pages;
    for (const Json& name : array.Elements()) {
        auto page = std::make_shared<HowToImage>();
        // No separator is added: base "a/b/" and name "1.png" give "a/b/1.png", but base "a/b"
        // gives "a/b1.png".
        page->ImageURL = base + name.Text();
        pages.push_back(page);
    }
    return pages;
}
} // namespace

std::shared_ptr<HowToData> HowToData::Parse(std::string_view jsonString) {
    Json node = slotjson::ObjectOf(jsonString);
    if (!node.IsPresent()) return nullptr;
    auto data = std::make_shared<HowToData>();
    data->BaseURI = node["uri"].Text();
    Json items = node["items"];
    data->Aspect_4_3 = PagesOf(items["4:3"], data->BaseURI);
    data->Aspect_16_9 = PagesOf(items["16:9"], data->BaseURI);
    data->Aspect_19_Point5_9 = PagesOf(items["19.5:9"], data->BaseURI);
    return data;
}

} // namespace hv
