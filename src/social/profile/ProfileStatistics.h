#pragma once
// The own profile's statistics tab: what the player has won, the biggest win, spins and winning spins, and gifts
// given and received.
#include "social/profile/AbstractProfileHandler.h"

namespace hv {

class Label;

class ProfileStatistics final : public AbstractProfileHandler {
public:
    static void Describe(Class<ProfileStatistics>& c);

    Ref<Label> _TotalWin, _BiggestWin, _TotalSpin, _SpinWon, _GiftGiven, _GiftsRecived;

    void SetProfileStatic(const SlotProfileInfo& profile);
    void FillContent(const Args& data) override;
};

} // namespace hv
