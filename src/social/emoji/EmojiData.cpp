/*
 * Turns the emoji service's JSON into records. The catalogue parser runs the single-emoji parser
 * on each element and then completes its picture address, while the answer to a sent emoji is read
 * on its own.
 */
#include "social/emoji/EmojiData.h"
#include "store/balance/RecordReading.h"

namespace hv {

std::shared_ptr<EmojiData> EmojiData::Parse(const Json& node) {
    if (node.IsAbsent()) return nullptr;
    auto emoji = std::make_shared<EmojiData>();
    emoji->PlayerId = node["userId"].Text();
    emoji->EmojiId = node["id"].Text();
    emoji->ImageURL = node["url"].Text();
    return emoji;
}

std::shared_ptr<EmojisList> EmojisList::Parse(std::string_view text) {
    const Json node = Json::Parse(text);
    if (!records::HasMembers(node)) return nullptr;
    auto page = std::make_shared<EmojisList>();
    page->BaseUri = node["eUri"].Text();
    for (const Json& element : node["emojis"].Elements()) {
        auto emoji = EmojiData::Parse(element);
        if (!emoji) continue;
        // EmojiData::Parse leaves the row's own part here; a base of "pics/" and a row of "a.png"
        // become "pics/a.png".
        emoji->ImageURL = page->BaseUri + emoji->ImageURL;
        page->List.push_back(std::move(emoji));
    }
    page->NextPage = static_cast<int>(node["np"].Int());
    page->CurrentPage = static_cast<int>(node["cp"].Int());
    page->PreviousPage = static_cast<int>(node["pp"].Int());
    page->TotalPage = static_cast<int>(node["tp"].Int());
    page->ItemsPerPage = static_cast<int>(node["ipp"].Int());
    return page;
}

// Only a non-object is refused: unlike a catalogue page, an empty object still gives a record,
// with an empty address.
std::shared_ptr<SetEmojiResponse> SetEmojiResponse::Parse(std::string_view text) {
    const Json node = Json::Parse(text);
    if (!node.IsObject()) return nullptr;
    auto answer = std::make_shared<SetEmojiResponse>();
    answer->ImageURL = node["eUri"].Text() + node["emoji"]["url"].Text();
    return answer;
}

} // namespace hv
