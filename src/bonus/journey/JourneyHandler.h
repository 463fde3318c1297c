#pragma once
// Opens a journey's map: fetches the journey and shows it in the journey pop-up; a failure shows the server's alert.
// The menu's journey row opens the player's journey.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "net/HTTPResponse.h"
#include <string>

namespace hv {

class JourneyHandler final : public Component {
public:
    static void Describe(Class<JourneyHandler>& c);
    /// The journey the menu opens.
    static constexpr const char* kPlayersJourney = "royal-road";

    void RequestJourneyQuest(const std::string& id);
    void OnClickJourney() { RequestJourneyQuest(kPlayersJourney); }
    /// Shows an answer; also for openers without a component.
    static void ShowJourney(const HTTPResponse& response);
};

} // namespace hv
