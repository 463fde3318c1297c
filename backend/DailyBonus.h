#pragma once
// The daily bonus as the other services see it: whether a player has one waiting today, and the day an account is
// made on, which is covered by the welcome chips rather than a daily bonus.
#include <cstdint>

namespace hv {

struct Account;
class ServiceContext;

namespace dailybonus {

/// Marks a new account's first day, on which no daily bonus is offered.
void MarkJoined(ServiceContext& context, Account& account);
/// Whether today's bonus is still to be collected: from the day after the account was made, once a day.
bool Waiting(const ServiceContext& context, const Account& account);

} // namespace dailybonus

} // namespace hv
