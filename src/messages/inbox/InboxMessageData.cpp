/*
 * Turns the inbox answer's text into records for the pop-up's two lists. InboxMessageData::Parse
 * reads the root and sorts each message by its type, while InboxMessage::Parse hands the four
 * parts to their own parsers. Missing parts travel as absent nodes and end as null pointers, so
 * readers test each part before using it.
 */
#include "messages/inbox/InboxMessageData.h"

namespace hv {
namespace {

/// The node when it is an object with members, else an absent node.
Json Part(const Json& parent, std::string_view key) {
    Json node = parent[key];
    // An empty object such as {} becomes an absent node here, which the part parsers' IsPresent
    // checks then turn into a null record.
    return node.IsObject() && node.HasMembers() ? node : Json();
}

std::optional<std::vector<std::string>> Lines(const Json& node) {
    // An empty array gives nullopt just like a missing one, so a list that is present has at least
    // one line.
    if (!node.IsArray() || node.Count() == 0) return std::nullopt;
    std::vector<std::string> lines;
    for (const Json& line : node.Elements())
        lines.push_back(line.Text());
    return lines;
}

} // namespace

std::shared_ptr<InboxMessageInfo> InboxMessageInfo::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto info = std::make_shared<InboxMessageInfo>();
    info->type = node["type"].Text();
    info->daysAgo = node["daysAgo"].Text();
    info->img = node["img"].Text();
    return info;
}

std::shared_ptr<InboxMessageHeader> InboxMessageHeader::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto header = std::make_shared<InboxMessageHeader>();
    header->sub = node["sub"].Text();
    header->Chips = node["chips"].Text();
    header->desc = Lines(node["desc"]);
    header->ButtonType = node["btnType"].Text();
    // ButtonAction stays null unless btnAction is an object; the message row shows no button in
    // that case.
    if (node["btnAction"].IsObject()) header->ButtonAction = Action::ParseAction(node["btnAction"]);
    return header;
}

std::shared_ptr<InboxMessageBody> InboxMessageBody::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto body = std::make_shared<InboxMessageBody>();
    body->url = node["url"].Text();
    body->vtyp = node["vtyp"].Text();
    body->InboxImgPath = node["inboxImgPath"].Text();
    const Json blocks = node["cont"];
    if (blocks.IsArray() && blocks.Count() > 0) {
        std::vector<std::shared_ptr<Container>> parsed;
        // Blocks that parse to null are skipped, so conts holds no null entries and its positions
        // count parsed blocks, not JSON ones: with the second of three blocks skipped, the third
        // sits at position 1.
        for (const Json& block : blocks.Elements())
            if (auto container = Container::Parse(block)) parsed.push_back(container);
        if (!parsed.empty()) body->conts = std::move(parsed);
    }
    return body;
}

std::shared_ptr<InboxMessageFooter> InboxMessageFooter::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto footer = std::make_shared<InboxMessageFooter>();
    footer->desc = Lines(node["desc"]);
    footer->signdesc = node["signdesc"].Text();
    footer->sign = node["sign"].Text();
    return footer;
}

std::shared_ptr<InboxMessage> InboxMessage::Parse(const Json& node) {
    // The message itself is never null, even for a node without any known part; only its four
    // parts can be.
    auto message = std::make_shared<InboxMessage>();
    message->msgInfo = InboxMessageInfo::Parse(Part(node, "msgInfo"));
    message->header = InboxMessageHeader::Parse(Part(node, "header"));
    message->body = InboxMessageBody::Parse(Part(node, "body"));
    message->footer = InboxMessageFooter::Parse(Part(node, "footer"));
    return message;
}

std::shared_ptr<InboxMessageData> InboxMessageData::Parse(std::string_view text) {
    const Json root = Json::Parse(text);
    if (!root.IsObject() || !root.HasMembers()) return nullptr;
    auto data = std::make_shared<InboxMessageData>();
    const Json count = root["unReadCnt"];
    // The count is accepted as a number or as text; any other kind, or a missing key, gives 0.
    data->unreadcnt = count.IsNumber() || count.IsString() ? static_cast<int>(count.Int()) : 0;
    data->NoMessage = root["nomsg"].Text();
    data->NoPromotion = root["noofr"].Text();
    const Json messages = root["msgs"];
    // Both lists stay null on this path, yet the record is still returned with its count and
    // empty-state texts.
    if (!messages.IsArray() || messages.Count() == 0) return data;
    // The two lists are created together, so one can be non-null and empty: a single SYSTEM
    // message gives one message row and an empty OfferList. HasEntries therefore tests for null
    // and for emptiness.
    data->MessagesList = std::make_shared<ListItems>();
    data->OfferList = std::make_shared<ListItems>();
    for (const Json& node : messages.Elements()) {
        auto message = InboxMessage::Parse(node);
        // A message without msgInfo gets an empty type, matches neither test below and is left out
        // of both lists.
        const std::string type = message->msgInfo ? message->msgInfo->type : "";
        if (type == InboxMessage::kSystem) data->MessagesList->push_back(message);
        if (type == InboxMessage::kPromotion) data->OfferList->push_back(message);
    }
    return data;
}

} // namespace hv
