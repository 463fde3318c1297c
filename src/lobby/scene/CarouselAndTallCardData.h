#pragma once
// The lobby-side answer above and below the game rows: the carousel's banners (row "T1"), the tall cards (row
// "T3") and the VIP buttons (never a row; the lobby's VIP button runs the first). Each item is a picture with one
// action: the first image action of its first content block gives its text, command, action content ("vid", the
// router command to run, and "questId" for a quest card) and picture (the item's "url" followed by the action's
// "name"). Items that do not parse add nothing. "vipUser" true marks the player as VIP (false leaves it).
#include "base/Json.h"
#include "net/AuthRequest.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include <memory>
#include <string>

namespace hv {

struct CarouselAndTallcardItemData : ListItemData {
    std::string ImageName; // not sent
    std::string Text, Command, ImageURL;
    bool AnimatedType = false;
    Json ActionContent; // absent when the action has none
    /// Nothing for a missing or empty object, or one without content blocks.
    static std::shared_ptr<CarouselAndTallcardItemData> Parse(const Json& jsonData);
};

struct CarouselAndTallCardData : Record {
    static constexpr const char* kCarouselType = "T1";
    static constexpr const char* kTallCardType = "T3";
    std::shared_ptr<LobbyCategory> carouselCategory; // nothing when the answer has no banner
    std::shared_ptr<LobbyCategory> tallcardCategory; // nothing when the answer has no card
    std::shared_ptr<LobbyCategory> vipButtonList;
    /// Nothing for blank text or text that is not an object with members.
    static std::shared_ptr<CarouselAndTallCardData> Parse(std::string_view jsonStr);
};

/// The items of an array as a category (title, type and paging are left to the caller); nothing when the array is
/// missing or empty.
std::shared_ptr<LobbyCategory> ParseLobbyCategory(const Json& jsonArray);

/// The lobby-side requests that need a session.
class LobbyAuthDependentRequest final : public HttpRefactoring::AuthRequest {
public:
    int RetryAttemptsCount() const override { return 1; }
    /// {"lobbyType": type}, or an empty object for an empty type.
    static std::shared_ptr<LobbyAuthDependentRequest> GetCarouselAndTallCardData(HTTPResponseDelegate responseCB,
                                                                                 const std::string& lobbyType);
    /// The left tray's slots: a GET without a body.
    static std::shared_ptr<LobbyAuthDependentRequest> CreateLeftTrayRequest(HTTPResponseDelegate responseCB);
    /// The tall-card panel's cards: {"lobbyType": type}, or no body at all for an empty type.
    static std::shared_ptr<LobbyAuthDependentRequest> CreateTallCardRequest(HTTPResponseDelegate responseCB,
                                                                            const std::string& lobbyType);
};

} // namespace hv
