/*
 * Hands out slots from one shared table and tells whether a slot and generation still name a
 * living object. Retired slots are reused, last freed first.
 */
#include "engine/Handle.h"

namespace hv {
namespace {
struct Slot {
    uint32_t gen = 1;
    bool live = false;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1); // slot 0 is never used
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
} // namespace

Handled::Handled() {
    auto& slots = Slots();
    uint32_t slot;
    if (!FreeSlots().empty()) {
        slot = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot].live = true;
    mHandle = {slot, slots[slot].gen};
}

Handled::~Handled() { Retire(); }

// Retiring {1, 1} moves slot 1 to generation 2, so its next owner gets {1, 2} and old ids fail.
// The early return keeps the destructor from freeing an already retired slot twice.
void Handled::Retire() {
    if (!handles::Alive(mHandle)) return;
    auto& s = Slots()[mHandle.slot];
    s.live = false;
    ++s.gen;
    FreeSlots().push_back(mHandle.slot);
}

namespace handles {
bool Alive(HandleId id) {
    auto& slots = Slots();
    return id.gen != 0 && id.slot < slots.size() && slots[id.slot].live && slots[id.slot].gen == id.gen;
}
} // namespace handles

} // namespace hv
