/*
 * Registers the header component, whose few members are all defined inline.
 */
#include "lobby/header/CasinoHeaderHandler.h"

namespace hv {

HV_COMPONENT(CasinoHeaderHandler);

} // namespace hv
