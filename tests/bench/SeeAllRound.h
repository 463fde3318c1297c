#pragma once
// A category of the lobby opened in See all and searched, with a hundred games and with ten thousand, on the real
// client against the real back end: what opening costs, its longest frame, scrolling to the end, and the heap it
// takes and gives back on close. The back end is asked for the games through its control route; the row's See all
// and the search are started as their buttons start them.
#include <string>

namespace hv {

class Driver;

/// Plays `rounds` rounds, each the small category then the large one, and prints one `name value unit` line a
/// figure; false with the reason when a step failed.
bool MeasureSeeAll(Driver& driver, int rounds, std::string& why);

} // namespace hv
