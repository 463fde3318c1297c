/*
 * Reads the show service's address from the application's settings at each call.
 */
#include "showgame/records/TVShowRequest.h"
#include "app/config/ApplicationProperty.h"

namespace hv {

std::string TVShowRequest::SERVER_URL() const { return ApplicationProperty::TvGameServerUrl(); }

} // namespace hv
