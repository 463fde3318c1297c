/*
 * Both factories build a POST request that hands its answer to the caller's delegate. The list
 * request carries its path as a method string, while the single quest goes through an entry of
 * URIList.
 */
#include "bonus/goals/QuestRequet.h"

#include "app/config/ApplicationProperty.h"

namespace hv {

std::string QuestRequet::SERVER_URL() const { return ApplicationProperty::QuestServerUrl(); }

QuestRequet::Ptr QuestRequet::GetQuestList(HTTPResponseDelegate responseCB) {
    auto request = Make<QuestRequet>(RequestType::POST, URIList::NONE, std::move(responseCB));
    request->mRequestMethod = METHOD_GET_QUEST_LIST;
    // No endpoint entry adds the session for this one.
    request->AddData(std::vector{HTTPParamKey::ZentTocken});
    return request;
}

QuestRequet::Ptr QuestRequet::GetQuest(const std::optional<std::string>& id, QuestType type,
                                       HTTPResponseDelegate responseCB) {
    Json body = Json::MakeObject();
    // Without an id the key is left out altogether, so the body holds just the type.
    if (id) body.SetText("id", *id);
    body.SetText("type", ToString(type));
    return Make<QuestRequet>(RequestType::POST, URIList::GET_DAILY_QUEST, std::move(responseCB), body);
}

} // namespace hv
