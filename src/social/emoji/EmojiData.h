#pragma once
// The emoji records: one emoji (whose box shows it, which emoji, its picture), a page of the emoji catalogue, and the
// answer to sending one.
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>
#include <string_view>

namespace hv {

struct EmojiData : ListItemData {
    std::string PlayerId; // "userId": the player whose box shows it
    std::string EmojiId;  // "id"
    std::string ImageURL; // "url"
    /// Nothing for an absent node; missing keys read as empty texts.
    static std::shared_ptr<EmojiData> Parse(const Json& node);
};

/// A page of the catalogue. Each row's address is the base address followed by the row's own, with no separator.
struct EmojisList : Page {
    ListItems List;      // "emojis"
    std::string BaseUri; // "eUri"
    /// Nothing for text that is no JSON object with members.
    static std::shared_ptr<EmojisList> Parse(std::string_view text);
};

struct SetEmojiResponse : Record {
    std::string ImageURL; // "eUri" followed by "emoji"."url"
    static std::shared_ptr<SetEmojiResponse> Parse(std::string_view text);
};

} // namespace hv
