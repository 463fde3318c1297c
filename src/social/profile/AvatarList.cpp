/*
 * Turns the catalogue's JSON text into a page, with AL::ToJson reading the paging fields and
 * ALArray::Parse reading each row.
 */
#include "social/profile/AvatarList.h"

namespace hv {

std::shared_ptr<ALArray> ALArray::Parse(const Json& node) {
    if (node.IsAbsent()) return nullptr;
    auto row = std::make_shared<ALArray>();
    // Kept optional because a missing id has a meaning: ChooseAvatarItemHandler then uses the
    // row's address as it is, and as the id too.
    row->ID = node["id"].OptionalText();
    row->AURL = node["url"].Text();
    row->Selected = node["selected"].Bool();
    return row;
}

std::shared_ptr<AL> AL::ToJson(std::string_view text) {
    if (text.empty()) return nullptr;
    const Json node = Json::Parse(text);
    if (!node.IsObject()) return nullptr;
    auto page = std::make_shared<AL>();
    ListItems rows;
    // Parse gives null for an absent element, and such elements are dropped, so the list holds no
    // null rows.
    for (const Json& element : node["al"].Elements())
        if (auto row = ALArray::Parse(element)) rows.push_back(std::move(row));
    if (!rows.empty()) page->AlListItemData = std::move(rows);
    page->NP = node["np"].Bool();
    page->NPN = static_cast<int>(node["npn"].Int());
    page->PPN = static_cast<int>(node["ppn"].Int());
    page->CPN = static_cast<int>(node["cpn"].Int());
    page->AURL = node["aUri"].Text();
    return page;
}

} // namespace hv
