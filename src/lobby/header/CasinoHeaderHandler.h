#pragma once
// A header bar whose home-or-back button does nothing, for screens that have no way home of their own.
#include "lobby/header/AbstractGameHeaderHandler.h"

namespace hv {

class CasinoHeaderHandler final : public AbstractGameHeaderHandler {
public:
    static void Describe(Class<CasinoHeaderHandler>& c) { c.Extends<AbstractGameHeaderHandler>(); }
    void OnClickHomeOrBack() override {}
};

} // namespace hv
