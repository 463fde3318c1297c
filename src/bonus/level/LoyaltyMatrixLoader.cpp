#include "bonus/level/LoyaltyMatrixLoader.h"

#include "app/core/NotYetAvailable.h"

namespace hv {

void LoyaltyMatrixLoader::GetLoyaltyMatrix(const std::string&) { NotYetAvailable("ROUTER_FEATURE_VIP"); }

} // namespace hv
