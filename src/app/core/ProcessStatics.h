#pragma once
// One reset for every process-wide static of the client. The client itself never calls it: its statics live for the
// process. Tests call ResetAll() between cases so that each starts from the state of a fresh process. A class that
// keeps statics registers its reset once, from a static initialiser in its own .cpp.
#include <functional>

namespace hv {

class ProcessStatics {
public:
    /// Registers a reset. Returns true, so that it can initialise a static.
    static bool OnReset(std::function<void()> reset);
    /// Runs every registered reset in registration order.
    static void ResetAll();
};

} // namespace hv
