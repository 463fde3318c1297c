#pragma once
// Opens the VIP tier pop-up, the table of every tier of the loyalty programme with the player's tier picked out:
// from the level badge's hint and the alert command "VIP". A server error goes to the navigator with the lobby as
// the way back; a refusal shows its alert; the busy dialog goes in every case. A loader per opening.
#include "net/HTTPResponse.h"
#include <memory>
#include <string>

namespace hv {

class LoyaltyMatrixLoader : public std::enable_shared_from_this<LoyaltyMatrixLoader> {
public:
    /// `version` is the opener's look; the request is the same for every one.
    static void GetLoyaltyMatrix(const std::string& version);
    void GetLoyaltyMatrixRequest(const std::string& reqVersion);
    void LoyaltyMatrixResponseListener(const HTTPResponse& response);
    /// What both the loader and a refreshing pop-up do with a failed answer.
    static void ReportFailure(const HTTPResponse& response);
};

} // namespace hv
