#pragma once
// What other routes take from the loyalty programme: the card-link prompt of the next sign-in, and the card block
// and sign-in page of a profile answer.
#include "base/Json.h"
#include <string>

namespace hv {

struct Account;
class ServiceContext;

namespace loyalty {

/// The prompt for the next sign-in answer ("kxMigPopUp"), once; absent when none is armed.
Json TakeCardPrompt(ServiceContext& context);
/// The profile's "card" block: the linked card (an empty id without one), its coins and its rows.
Json CardBlock(ServiceContext& context, Account& account);
/// The card sign-in page's address, the profile's "openIdUrl".
std::string SignInPage(const ServiceContext& context);

} // namespace loyalty
} // namespace hv
