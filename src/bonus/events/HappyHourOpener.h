#pragma once
// Opens the happy hour's details over the current screen, with its games' pictures and the seconds left; nothing
// without the pop-up configuration or its template.
#include <string>
#include <vector>

namespace hv {

void OpenHappyHourDetails(const std::vector<std::string>& pictures, double secondsLeft);

} // namespace hv
