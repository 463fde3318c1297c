#pragma once
// The happy hour: for a while, the wins of some reel machines pay double. One runs at a time, started through the
// control route (an operator's schedule stands in for it); its start and its end are pushed to every connected
// player.
#include <cstdint>
#include <string>
#include <vector>

namespace hv {

class ServiceContext;

namespace happyhour {

inline constexpr int64_t kWinMultiplier = 2;

/// Starts a happy hour of that many minutes on those machines (by id), replacing one that runs.
void Start(ServiceContext& context, int64_t minutes, std::vector<std::string> gameIds);
/// Forgets any state of an earlier server at this context's place, without telling anyone.
void Forget(const ServiceContext& context);
/// Ends the one that runs, if any.
void Stop(ServiceContext& context);
/// What a machine's wins are multiplied by now: kWinMultiplier during its happy hour, else 1.
int64_t WinMultiplier(const ServiceContext& context, const std::string& gameId);
/// Seconds left of the one that runs; 0 when none does.
int64_t SecondsLeft(const ServiceContext& context);

} // namespace happyhour

} // namespace hv
