/*
 * Keeps one process-wide set of hooks; a reset replaces it with empty ones.
 */
#include "messages/notifications/NotificationNeighbours.h"

namespace hv {

NotificationNeighbours& NotificationNeighbours::Get() {
    static NotificationNeighbours neighbours;
    return neighbours;
}

void NotificationNeighbours::Reset() { Get() = NotificationNeighbours{}; }

} // namespace hv
