#pragma once
// The landing page's block of the start-up check ("hvlandingDetails"): the landing pictures for each screen shape,
// the captions of the landing buttons, the resort's two sites and the problem-gambling helpline.
#include "base/Json.h"

namespace hv {

class ServiceContext;

namespace landing {

Json Details(const ServiceContext& context);

} // namespace landing
} // namespace hv
