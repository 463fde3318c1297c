#pragma once
// What the sign-in takes from the loyalty programme: the card-link prompt, when one is armed for the next sign-in.
#include "base/Json.h"

namespace hv {

class ServiceContext;

namespace loyalty {

/// The prompt for the next sign-in answer ("kxMigPopUp"), once; absent when none is armed.
Json TakeCardPrompt(ServiceContext& context);

} // namespace loyalty
} // namespace hv
