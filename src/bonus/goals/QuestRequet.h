#pragma once
// The quest service's two calls: the list of the player's quests by id and type, and one quest as a whole (a group
// of goals or a journey). Each factory returns the request unsent; callers send it with SendReq.
#include "bonus/goals/QuestRecords.h"
#include "net/HTTPRequest.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

class QuestRequet final : public HTTPRequest {
public:
    /// The list's path; it names no endpoint of the address table.
    static constexpr const char* METHOD_GET_QUEST_LIST = "/user/get/quest/ids";

    std::string SERVER_URL() const override;
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::SEQ; }

    using Ptr = std::shared_ptr<QuestRequet>;
    /// Answered by a JSON array of {"id", "type"}.
    static Ptr GetQuestList(HTTPResponseDelegate responseCB);
    /// The body has "id" whenever one is given (an empty one too) and always "type"; answered by one group or one
    /// journey.
    static Ptr GetQuest(const std::optional<std::string>& id, QuestType type, HTTPResponseDelegate responseCB);
};

} // namespace hv
