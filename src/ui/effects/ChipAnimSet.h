#pragma once
// One step of a staged chip animation: the object to show and how long to wait before showing it. In a template a
// list of them reads "#coins1,0.05;#coins2,0.4" (the delay may be left out: 0.05 seconds).
#include "engine/Registry.h"

namespace hv {

struct ChipAnimSet {
    Ref<Object> animObject;
    float delay = 0.05f; // seconds
};

template <> struct FieldTraits<ChipAnimSet> {
    static void Parse(std::string_view t, ChipAnimSet& out, FieldContext& ctx);
};

} // namespace hv
