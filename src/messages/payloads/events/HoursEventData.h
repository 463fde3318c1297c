#pragma once
// The timed-event panel: whether its button is on, whether the casino lobby reloads, and its events in order.
#include "base/Json.h"
#include "base/Value.h"
#include "messages/payloads/events/HoursEventListData.h"
#include <memory>
#include <optional>
#include <vector>

namespace hv {

struct HoursEventData : Record {
    std::optional<bool> BtnEnable, ReloadCasinoLobby;
    std::optional<std::vector<std::shared_ptr<HoursEventListData>>> EventListItems;
    explicit HoursEventData(const Json& data);
};

} // namespace hv
