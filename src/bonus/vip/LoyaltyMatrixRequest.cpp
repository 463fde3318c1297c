/*
 * Builds the POST request for the VIP tier table; the version parameter is left unnamed because
 * nothing here reads it.
 */
#include "bonus/vip/LoyaltyMatrixRequest.h"

namespace hv {

std::shared_ptr<LoyaltyMatrixRequest> LoyaltyMatrixRequest::GetLoyaltyMatrix(HTTPResponseDelegate responseCB,
                                                                             const std::string&) {
    return Make<LoyaltyMatrixRequest>(RequestType::POST, URIList::VIP_MATRIX, std::move(responseCB));
}

} // namespace hv
