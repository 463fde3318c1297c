#pragma once
// The lobby-side answer above and below the game rows: the carousel's banners and the tall cards. Each item names
// a picture (the answer's "url" followed by its "img"), a title and the game it opens.
#include "net/AuthRequest.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include <memory>
#include <string>

namespace hv {

struct CarouselAndTallcardItemData : ListItemData {
    std::string Title, Image, GameId, Provider;
    /// Nothing for a node that is not an object with members.
    static std::shared_ptr<CarouselAndTallcardItemData> Parse(const Json& node, const std::string& url);
};

struct CarouselAndTallCardData : Record {
    static constexpr const char* kCarouselType = "CAROUSEL";
    static constexpr const char* kTallCardType = "TALLCARD";
    std::shared_ptr<LobbyCategory> carousel; // nothing when the answer has no banner
    std::shared_ptr<LobbyCategory> tallcard; // nothing when the answer has no card
    /// Nothing for blank text or text that is not an object with members.
    static std::shared_ptr<CarouselAndTallCardData> Parse(std::string_view text);
};

/// The lobby-side requests that need a session.
class LobbyAuthDependentRequest final : public HttpRefactoring::AuthRequest {
public:
    /// "lobby" only when the type is not empty.
    static std::shared_ptr<LobbyAuthDependentRequest> GetCarouselAndTallCardData(HTTPResponseDelegate responseCB,
                                                                                 const std::string& lobbyType);
};

} // namespace hv
