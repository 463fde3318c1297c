/*
 * Reads two switches and the event list; a switch that was not sent stays unset, which differs
 * from false.
 */
#include "messages/payloads/events/HoursEventData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<HoursEventData>("HoursEventData");

HoursEventData::HoursEventData(const Json& data) {
    if (data.Has("btnEnable")) BtnEnable = data["btnEnable"].Bool();
    if (data.Has("reloadCasinoLobby")) ReloadCasinoLobby = data["reloadCasinoLobby"].Bool();
    if (!data["eventList"].IsArray()) return;
    // The list is set even if the array is empty or nothing in it parses.
    EventListItems.emplace();
    // Null events are skipped, so positions can differ from the array's.
    for (const Json& node : data["eventList"].Elements())
        if (auto event = HoursEventListData::Parse(node)) EventListItems->push_back(event);
}

} // namespace hv
