#include "lobby/scene/CarouselAndTallCardData.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "slots/records/JsonReading.h"

namespace hv {

namespace {
std::shared_ptr<LobbyCategory> CategoryOf(const Json& node, std::string_view list, std::string_view title,
                                          const char* type) {
    auto category = ParseLobbyCategory(node[list]);
    if (!category) return nullptr;
    category->Title = node[title].Text();
    category->lType = type;
    return category;
}
} // namespace

std::shared_ptr<LobbyCategory> ParseLobbyCategory(const Json& jsonArray) {
    if (!jsonArray.IsArray() || jsonArray.Count() == 0) return nullptr;
    auto category = std::make_shared<LobbyCategory>();
    auto& items = category->Items.emplace();
    for (const Json& element : jsonArray.Elements())
        if (auto item = CarouselAndTallcardItemData::Parse(element)) items.push_back(item);
    return category;
}

std::shared_ptr<CarouselAndTallcardItemData> CarouselAndTallcardItemData::Parse(const Json& jsonData) {
    if (!jsonData.IsObject() || !jsonData.HasMembers()) return nullptr;
    Json blocks = jsonData["cont"];
    if (!blocks.IsArray() || blocks.Count() == 0) return nullptr;
    auto item = std::make_shared<CarouselAndTallcardItemData>();
    Json action = blocks[0]["img"][0];
    item->Text = action["txt"].Text();
    item->Command = action["cmd"].Text();
    item->AnimatedType = action["animatedType"].Bool();
    if (action["acont"].IsObject()) item->ActionContent = action["acont"];
    item->ImageURL = jsonData["url"].Text() + action["name"].Text();
    return item;
}

std::shared_ptr<CarouselAndTallCardData> CarouselAndTallCardData::Parse(std::string_view jsonStr) {
    Json node = slotjson::ObjectOf(jsonStr);
    if (!node.IsPresent()) return nullptr;
    auto data = std::make_shared<CarouselAndTallCardData>();
    data->carouselCategory = CategoryOf(node, "carouselList", "carouselTitle", kCarouselType);
    data->tallcardCategory = CategoryOf(node, "tallCardList", "tallCardTitle", kTallCardType);
    data->vipButtonList = CategoryOf(node, "vipBtnList", "vipBtnLabel", "");
    if (node["vipUser"].Bool()) {
        UserProperty::IsVIPuser = true;
        BroadcastManager::BroadcastMessage(BroadcastKeys::isVIPuser, Args{Value(true)});
    }
    return data;
}

std::shared_ptr<LobbyAuthDependentRequest>
LobbyAuthDependentRequest::GetCarouselAndTallCardData(HTTPResponseDelegate responseCB, const std::string& lobbyType) {
    auto request = std::make_shared<LobbyAuthDependentRequest>();
    request->mRequestMethodKey = URIList::GET_CAROUSEL_TALLCARD;
    request->Initialize(RequestType::POST, std::move(responseCB), {}, HttpRequestPriority::DEFAULT);
    // It goes beside the lobby's games request, not behind it.
    request->AddFlag(RequestPropertyKey::PARALLEL);
    Json body = Json::MakeObject();
    if (!lobbyType.empty()) body.SetText("lobbyType", lobbyType);
    request->AddData(body);
    return request;
}

std::shared_ptr<LobbyAuthDependentRequest>
LobbyAuthDependentRequest::CreateLeftTrayRequest(HTTPResponseDelegate responseCB) {
    auto request = std::make_shared<LobbyAuthDependentRequest>();
    request->mRequestMethodKey = URIList::GET_LEFT_TRAY;
    request->Initialize(RequestType::GET, std::move(responseCB), {}, HttpRequestPriority::DEFAULT);
    return request;
}

std::shared_ptr<LobbyAuthDependentRequest>
LobbyAuthDependentRequest::CreateTallCardRequest(HTTPResponseDelegate responseCB, const std::string& lobbyType) {
    auto request = std::make_shared<LobbyAuthDependentRequest>();
    request->mRequestMethodKey = URIList::GET_TALL_CARD;
    request->Initialize(RequestType::POST, std::move(responseCB), {}, HttpRequestPriority::DEFAULT);
    if (!lobbyType.empty()) {
        Json body = Json::MakeObject();
        body.SetText("lobbyType", lobbyType);
        request->AddData(body);
    }
    return request;
}

} // namespace hv
