/*
 * Installs the callback that gets a campaign id out of a bus element.
 */
#include "messages/payloads/PayloadsStartup.h"

#include "app/startup/StartupNeighbours.h"
#include "messages/payloads/CampaignData.h"

namespace hv {

void PayloadsStartup::Start() {
    StartupNeighbours::Get().campaignIdOf = [](const Value& element) -> std::string {
        // An element that is not a CampaignData, or has no id, gives an empty text.
        auto campaign = element.As<CampaignData>();
        return campaign && campaign->CampainId ? *campaign->CampainId : std::string();
    };
}

} // namespace hv
