#pragma once
// Opens the entry into a prize drawing: asks the streak service for the e-mail it knows for the player and the
// drawing's links, then opens the entry pop-up with them. Where the entry started (its source, and the episode when
// there is one) rides on the request, unsent, for the acceptance later.
#include "net/HTTPResponse.h"
#include <string>

namespace hv {

class BRIXStreakLauncher {
public:
    static void OnClickEnterDrawing(const std::string& source, const std::string& episodeId);
    static void EnterDrawingListner(const HTTPResponse& response);
};

} // namespace hv
