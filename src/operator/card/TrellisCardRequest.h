#pragma once
// The loyalty-card requests of the authentication service: the player's profile with the card, the attach by a card
// token, and the two coin conversions. Each returns its request unsent, with the session token in its body; an
// amount goes as text in the number's plain form (no separators, no decimals for a whole amount).
#include "net/HTTPRequest.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

class TrellisCardRequest {
public:
    static constexpr int RetryCount = 1;

    static std::shared_ptr<HTTPRequest> GetUserProfile(HTTPResponseDelegate responseCB);
    /// "idNumber" carries the token; it is left out when no token is given.
    static std::shared_ptr<HTTPRequest> AttachTrellisCard(const std::optional<std::string>& kxToken,
                                                          HTTPResponseDelegate responseCB);
    static std::shared_ptr<HTTPRequest> ConvertLoyaltyCoins(HTTPResponseDelegate responseCB,
                                                            std::optional<double> coins = std::nullopt);
    static std::shared_ptr<HTTPRequest> ConvertLoyatyToChip(HTTPResponseDelegate responseCB,
                                                            std::optional<double> coins = std::nullopt);
    /// The coin amount as the body carries it.
    static std::string CoinsText(double coins);
};

} // namespace hv
