#include "lobby/scene/CarouselAndTallCardData.h"
#include "slots/records/JsonReading.h"

namespace hv {

namespace {
/// The items of `key` as a category of the given list type; nothing for a missing or empty array.
std::shared_ptr<LobbyCategory> CategoryOf(const Json& node, std::string_view key, const std::string& type,
                                          const std::string& url) {
    Json array = node[key];
    if (!array.IsArray() || array.Count() == 0) return nullptr;
    auto category = std::make_shared<LobbyCategory>();
    category->lType = type;
    category->Items.emplace();
    for (const Json& element : array.Elements())
        if (auto item = CarouselAndTallcardItemData::Parse(element, url)) category->Items->push_back(item);
    return category->Items->empty() ? nullptr : category;
}
} // namespace

std::shared_ptr<CarouselAndTallcardItemData> CarouselAndTallcardItemData::Parse(const Json& node,
                                                                                const std::string& url) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto item = std::make_shared<CarouselAndTallcardItemData>();
    item->Title = node["title"].Text();
    if (!node["img"].Text().empty()) item->Image = url + node["img"].Text();
    item->GameId = node["gameId"].Text();
    item->Provider = node["provider"].Text();
    return item;
}

std::shared_ptr<CarouselAndTallCardData> CarouselAndTallCardData::Parse(std::string_view text) {
    Json node = slotjson::ObjectOf(text);
    if (!node.IsPresent()) return nullptr;
    auto data = std::make_shared<CarouselAndTallCardData>();
    const std::string url = node["url"].Text();
    data->carousel = CategoryOf(node, "carousel", kCarouselType, url);
    data->tallcard = CategoryOf(node, "tallcard", kTallCardType, url);
    return data;
}

std::shared_ptr<LobbyAuthDependentRequest>
LobbyAuthDependentRequest::GetCarouselAndTallCardData(HTTPResponseDelegate responseCB, const std::string& lobbyType) {
    auto request = std::make_shared<LobbyAuthDependentRequest>();
    request->mRequestMethodKey = URIList::GET_CAROUSEL_TALLCARD;
    request->Initialize(RequestType::POST, std::move(responseCB), {}, HttpRequestPriority::DEFAULT);
    Json body = Json::MakeObject();
    if (!lobbyType.empty()) body.SetText("lobby", lobbyType);
    request->AddData(body);
    return request;
}

} // namespace hv
