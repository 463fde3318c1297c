#include "backend/Service.h"

#include <algorithm>
#include <stdexcept>

namespace hv {

namespace {

// A function-local list, so that registrations from other files' static initialisers find it constructed.
std::vector<ServiceRegistry::Entry>& Entries() {
    static std::vector<ServiceRegistry::Entry> entries;
    return entries;
}

} // namespace

void ServiceRegistry::Add(std::string name, Factory factory) {
    for (const Entry& entry : Entries())
        if (entry.name == name) throw std::logic_error("service registered twice: " + name);
    Entries().push_back({std::move(name), std::move(factory)});
}

std::vector<ServiceRegistry::Entry> ServiceRegistry::All() {
    std::vector<Entry> all = Entries();
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return all;
}

} // namespace hv
