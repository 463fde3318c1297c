#pragma once
// Tells the framework how to read the payload records it receives on the bus. The client calls Start once.
namespace hv {

class PayloadsStartup {
public:
    static void Start();
};

} // namespace hv
