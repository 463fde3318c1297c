#pragma once
// The operator edition's daily-bonus result: the plain result's pop-up with its own day tiles, which know only
// their day's number, and a login part that names today once.
#include "bonus/daily/DailyBonusResultHandler.h"

namespace hv {

class HVDailyBonusResultHandler final : public DailyBonusResultHandler {
public:
    static void Describe(Class<HVDailyBonusResultHandler>& c) { c.Extends<DailyBonusResultHandler>(); }

protected:
    void FillLoginLabels(const LoginBonus& login) override;
    void FillTile(const Ref<Object>& tile, int day) override;
};

} // namespace hv
