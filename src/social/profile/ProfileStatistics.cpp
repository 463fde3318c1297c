/*
 * Writes slot and gift totals from a profile into labels. The numbers are reached in two ways:
 * FillContent takes the profile out of a tab's data list, while the profile pop-up calls
 * SetProfileStatic directly.
 */
#include "social/profile/ProfileStatistics.h"
#include "app/core/GorvikUtils.h"
#include "base/NumberFormat.h"
#include "engine/widgets/Label.h"
#include "social/profile/SlotProfileInfo.h"

namespace hv {

HV_COMPONENT(ProfileStatistics);

void ProfileStatistics::Describe(Class<ProfileStatistics>& c) {
    c.Extends<AbstractProfileHandler>();
    c.Field("_TotalWin", &ProfileStatistics::_TotalWin);
    c.Field("_BiggestWin", &ProfileStatistics::_BiggestWin);
    c.Field("_TotalSpin", &ProfileStatistics::_TotalSpin);
    c.Field("_SpinWon", &ProfileStatistics::_SpinWon);
    c.Field("_GiftGiven", &ProfileStatistics::_GiftGiven);
    c.Field("_GiftsRecived", &ProfileStatistics::_GiftsRecived);
}

void ProfileStatistics::FillContent(const Args& data) {
    if (auto profile = data.FirstAs<SlotProfileInfo>()) SetProfileStatic(*profile);
}

void ProfileStatistics::SetProfileStatic(const SlotProfileInfo& profile) {
    const auto& block = profile.ProfileInfo;
    // The totals sit three blocks deep, and any of them may be null; the labels then keep their
    // texts.
    if (!block || !block->GameStatic || !block->GameStatic->Csno) return;
    const Casino& casino = *block->GameStatic->Csno;
    // Slots and gifts are tested separately, so an answer with only one of them still fills its
    // half.
    if (const auto& slots = casino.SLOTS) {
        SetText(_TotalWin, GorvikUtils::ConvertWesternFormat(slots->TWA));
        SetText(_BiggestWin, GorvikUtils::ConvertWesternFormat(slots->TBWA));
        SetText(_TotalSpin, FormatFloat(slots->TSC));
        SetText(_SpinWon, FormatFloat(slots->TSWC));
    }
    if (const auto& gifts = casino.GIFT) {
        // Gift counts are whole numbers written without grouping: 1500 shows as "1500".
        SetText(_GiftGiven, std::to_string(gifts->GSC));
        SetText(_GiftsRecived, std::to_string(gifts->GRC));
    }
}

} // namespace hv
