/*
 * Reads the template fields of the daily-bonus pop-ups and does the work their variants share:
 * taking in a reply and choosing a day's tile. Each control group's Parse hands GroupFieldTraits a
 * table of member names, so one text field can fill several references. When a pop-up opens,
 * SetAsset unpacks the reply and passes it to the variant's FillDailyBonus. A variant that draws a
 * track asks DayTypeOf for a day's kind, then DayTemplate for the tile of that kind.
 */
#include "bonus/daily/AbstractDailyBonus.h"
#include "bonus/DailyBonusInfo.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include <algorithm>

namespace hv {

void FieldTraits<DailyBonusDayHandler>::Parse(std::string_view text, DailyBonusDayHandler& out, FieldContext& ctx) {
    // The first '=' splits the text, so a later one would stay in the template's part. "Current =
    // bonus/DayTileToday" gives the kind Current and the template text "bonus/DayTileToday", both
    // trimmed.
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) ctx.Fail("a day tile is KIND=TEMPLATE: '" + std::string(text) + "'");
    FieldTraits<DailyBonusDayType>::Parse(fields::Trim(text.substr(0, equals)), out.dayType, ctx);
    FieldTraits<PopupTemplate>::Parse(fields::Trim(text.substr(equals + 1)), out.dayPrefab, ctx);
}

// The table key is the member's own name, so a renamed member also changes the name that templates
// must write.
#define HV_MEMBER(group, name) {#name, GroupFieldTraits<group>::Of(&group::name)}
void FieldTraits<DailySpinInfoControls>::Parse(std::string_view text, DailySpinInfoControls& out, FieldContext& ctx) {
    using G = DailySpinInfoControls;
    // Built once, on the first parse. std::less<> lets the lookup take a string_view without
    // making a std::string of it.
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{
        HV_MEMBER(G, lblRewardCoins), HV_MEMBER(G, lblTotalChippsOffered), HV_MEMBER(G, lblTotalCoinsOffered),
        HV_MEMBER(G, lblLyltCoinsForLoginDays), HV_MEMBER(G, lblDescription)};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}
void FieldTraits<LoginBonusInfoControls>::Parse(std::string_view text, LoginBonusInfoControls& out, FieldContext& ctx) {
    using G = LoginBonusInfoControls;
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{
        HV_MEMBER(G, lblToday), HV_MEMBER(G, lblBonusDay), HV_MEMBER(G, lblRewardCoins), HV_MEMBER(G, lblMultiplier),
        HV_MEMBER(G, lblCaseCount)};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}
void FieldTraits<LoyaltyBonusInfoControls>::Parse(std::string_view text, LoyaltyBonusInfoControls& out,
                                                  FieldContext& ctx) {
    using G = LoyaltyBonusInfoControls;
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{
        HV_MEMBER(G, lblRewardCoins), HV_MEMBER(G, loyaltyIcon), HV_MEMBER(G, lblJoinVip),
        HV_MEMBER(G, lblbonusVipPoints), HV_MEMBER(G, lblwonVipPoints)};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}
void FieldTraits<TrellisBonusIfoControls>::Parse(std::string_view text, TrellisBonusIfoControls& out,
                                                 FieldContext& ctx) {
    using G = TrellisBonusIfoControls;
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{
        HV_MEMBER(G, trellisCoins), HV_MEMBER(G, trellisCardImg), HV_MEMBER(G, loyaltyCoins),
        HV_MEMBER(G, trellis_panel), HV_MEMBER(G, non_trellis_panel)};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}
void FieldTraits<FacebookInfoControls>::Parse(std::string_view text, FacebookInfoControls& out, FieldContext& ctx) {
    using G = FacebookInfoControls;
    static const std::map<std::string, GroupFieldTraits<G>::Member, std::less<>> members{HV_MEMBER(G, lblRewardCoins),
                                                                                         HV_MEMBER(G, joinFBLabel)};
    GroupFieldTraits<G>::Parse(text, out, ctx, members);
}
#undef HV_MEMBER

void AbstractDailyBonus::Describe(Class<AbstractDailyBonus>& c) {
    c.Extends<AssetParser>();
    using Self = AbstractDailyBonus;
    c.Field("_DailySpinInfoControls", &Self::_DailySpinInfoControls);
    c.Field("_LoginBonusInfoControls", &Self::_LoginBonusInfoControls);
    c.Field("_LoyaltyBonusInfoControls", &Self::_LoyaltyBonusInfoControls);
    c.Field("_TrellisInfoControls", &Self::_TrellisInfoControls);
    c.Field("_facebookInfoControls", &Self::_facebookInfoControls);
    c.Field("dailyBonusDayHandler", &Self::dailyBonusDayHandler);
}

void AbstractDailyBonus::SetAsset(Value, const Args& dataList) {
    // The size is checked before the first item is read, so an empty list ends here as quietly as
    // an item of another type.
    auto reply = dataList.Size() > 0 ? dataList[0].As<DailyBonusInfo>() : nullptr;
    if (!reply) return;
    FillDailyBonus(reply, dataList.At<bool>(1).value_or(false));
}

const PopupTemplate* AbstractDailyBonus::DayTemplate(DailyBonusDayType type) const {
    // The result points into dailyBonusDayHandler, so it holds only while that list is unchanged.
    for (const auto& handler : dailyBonusDayHandler)
        if (handler.dayType == type) return &handler.dayPrefab;
    return nullptr;
}

// The order of the tests decides days that fit several kinds. With current 3, maxDay 7 and special
// days {2, 3, 5}: day 2 is Completed although special, 3 is Special rather than Current, 4 is
// Future, 5 is Special and 7 is Maxday. When today is also the last day, Current wins over Maxday.
DailyBonusDayType AbstractDailyBonus::DayTypeOf(int day, int current, int maxDay, const std::vector<int>& specialDays) {
    if (day < current) return DailyBonusDayType::Completed;
    if (std::find(specialDays.begin(), specialDays.end(), day) != specialDays.end()) return DailyBonusDayType::Special;
    if (day == current) return DailyBonusDayType::Current;
    if (day == maxDay) return DailyBonusDayType::Maxday;
    return DailyBonusDayType::Future;
}

} // namespace hv
