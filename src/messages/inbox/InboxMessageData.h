#pragma once
// The inbox answer: system messages and promotional offers, each a row of the inbox's lists.
//
//   {"unReadCnt": 2, "nomsg": "...", "noofr": "...",
//    "msgs": [{"msgInfo": {"type": "SYSTEM", "daysAgo": "2 days ago", "img": "..."},
//              "header": {"sub": "...", "chips": "5,000", "desc": ["..."], "btnType": "SALE",
//                         "btnAction": {"txt": "Buy", "cmd": "LOAD_VIEW", "acont": {"vid": "BUYCHIPS"}}},
//              "body": {"url": "...", "vtyp": "...", "inboxImgPath": "...", "cont": [...]},
//              "footer": {"desc": [...], "signdesc": "...", "sign": "..."}}, ...]}
//
// A missing key reads as empty text; a part whose key is missing or an empty object is null. Messages of a type
// other than SYSTEM and PROMOTION are dropped.
#include "messages/notifications/NotificationContent.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct InboxMessageInfo : Record {
    std::string type, daysAgo, img;
    static std::shared_ptr<InboxMessageInfo> Parse(const Json& node);
};

struct InboxMessageHeader : Record {
    std::string sub, Chips, ButtonType;
    std::optional<std::vector<std::string>> desc; // null when missing or empty
    std::shared_ptr<Action> ButtonAction;
    static std::shared_ptr<InboxMessageHeader> Parse(const Json& node);
};

struct InboxMessageBody : Record {
    std::string url, vtyp, InboxImgPath;
    std::optional<std::vector<std::shared_ptr<Container>>> conts; // null when missing or empty
    static std::shared_ptr<InboxMessageBody> Parse(const Json& node);
};

struct InboxMessageFooter : Record {
    std::optional<std::vector<std::string>> desc;
    std::string signdesc, sign;
    static std::shared_ptr<InboxMessageFooter> Parse(const Json& node);
};

struct InboxMessage : ListItemData {
    static constexpr const char* kSystem = "SYSTEM";
    static constexpr const char* kPromotion = "PROMOTION";
    std::shared_ptr<InboxMessageInfo> msgInfo;
    std::shared_ptr<InboxMessageHeader> header;
    std::shared_ptr<InboxMessageBody> body;
    std::shared_ptr<InboxMessageFooter> footer;
    static std::shared_ptr<InboxMessage> Parse(const Json& node);
};

struct InboxMessageData : Record {
    int unreadcnt = 0;
    ListItemsPtr MessagesList; // null when the answer has no "msgs" entries
    ListItemsPtr OfferList;
    std::string NoMessage, NoPromotion;

    /// Null for text that is not JSON or has no members.
    static std::shared_ptr<InboxMessageData> Parse(std::string_view text);
    bool HasEntries() const { return (MessagesList && !MessagesList->empty()) || (OfferList && !OfferList->empty()); }
};

} // namespace hv
