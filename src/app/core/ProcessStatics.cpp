#include "app/core/ProcessStatics.h"
#include <vector>

namespace hv {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets; // first use: safe from any static initialiser
    return resets;
}
} // namespace

bool ProcessStatics::OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ProcessStatics::ResetAll() {
    for (auto& reset : Resets())
        reset();
}

} // namespace hv
