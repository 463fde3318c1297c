/*
 * Turns the server's answer about banners, tall cards and VIP buttons into categories of items,
 * and builds the requests that fetch such data. CarouselAndTallCardData::Parse splits the answer
 * into three lists; CategoryOf adds a title and row type to what ParseLobbyCategory makes of each
 * array, and that in turn parses element by element. Parsing also has a side effect: a VIP answer
 * changes the shared UserProperty and is broadcast.
 */
#include "lobby/scene/CarouselAndTallCardData.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "slots/records/JsonReading.h"

namespace hv {

namespace {
// Gives nothing for a missing or empty list, so its title is dropped with it.
std::shared_ptr<LobbyCategory> CategoryOf(const Json& node, std::string_view list, std::string_view title,
                                          const char* type) {
    auto category = ParseLobbyCategory(node[list]);
    if (!category) return nullptr;
    category->Title = node[title].Text();
    category->lType = type;
    return category;
}
} // namespace

// An array whose elements all fail to parse still gives a category, with an empty Items list, so
// callers can't take a non-null result to mean there is something to show.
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
    // Copied only when it is an object, so a test of ActionContent.IsObject() is enough to tell
    // whether the action carries content.
    if (action["acont"].IsObject()) item->ActionContent = action["acont"];
    // The two parts are joined with no separator: "pics/" and "a.png" give "pics/a.png", while
    // "pics" would give "picsa.png".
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
        // Set before the broadcast, so a listener that reads the property while handling the
        // message already sees the new value.
        UserProperty::IsVIPuser = true;
        BroadcastManager::BroadcastMessage(BroadcastKeys::isVIPuser, Args{Value(true)});
    }
    return data;
}

std::shared_ptr<LobbyAuthDependentRequest>
LobbyAuthDependentRequest::GetCarouselAndTallCardData(HTTPResponseDelegate responseCB, const std::string& lobbyType) {
    Json body = Json::MakeObject();
    if (!lobbyType.empty()) body.SetText("lobbyType", lobbyType);
    auto request =
        Make<LobbyAuthDependentRequest>(RequestType::POST, URIList::GET_CAROUSEL_TALLCARD, std::move(responseCB), body);
    // It goes beside the lobby's games request, not behind it.
    request->AddFlag(RequestPropertyKey::PARALLEL);
    return request;
}

std::shared_ptr<LobbyAuthDependentRequest>
LobbyAuthDependentRequest::CreateLeftTrayRequest(HTTPResponseDelegate responseCB) {
    return Make<LobbyAuthDependentRequest>(RequestType::GET, URIList::GET_LEFT_TRAY, std::move(responseCB));
}

std::shared_ptr<LobbyAuthDependentRequest>
LobbyAuthDependentRequest::CreateTallCardRequest(HTTPResponseDelegate responseCB, const std::string& lobbyType) {
    Json body; // none without a lobby type
    if (!lobbyType.empty()) body = Json::MakeObject().SetText("lobbyType", lobbyType);
    return Make<LobbyAuthDependentRequest>(RequestType::POST, URIList::GET_TALL_CARD, std::move(responseCB), body);
}

} // namespace hv
