#pragma once
// The base of the daily-bonus pop-ups: the groups of labels every variant may show, the day tiles by kind, and the
// one entry, SetAsset(opener, [reply, fast-forwarded?]), that hands a variant the reply to show.
#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "base/EnumNames.h"
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace hv {

class Label;
class LazyLoader;
struct DailyBonusInfo;

/// The kind of a day on the streak's track.
enum class DailyBonusDayType { Current = 0, Completed = 1, Future = 2, Special = 3, Maxday = 4 };
HV_ENUM_NAMES(DailyBonusDayType, Current, Completed, Future, Special, Maxday)

struct DailySpinInfoControls {
    Ref<Label> lblRewardCoins, lblTotalChippsOffered, lblTotalCoinsOffered, lblLyltCoinsForLoginDays, lblDescription;
};
struct LoginBonusInfoControls {
    Ref<Label> lblToday, lblBonusDay, lblRewardCoins, lblMultiplier, lblCaseCount;
};
struct LoyaltyBonusInfoControls {
    Ref<Label> lblRewardCoins;
    Ref<LazyLoader> loyaltyIcon;
    Ref<Label> lblJoinVip, lblbonusVipPoints, lblwonVipPoints;
};
struct TrellisBonusIfoControls {
    Ref<Label> trellisCoins;
    Ref<LazyLoader> trellisCardImg;
    Ref<Label> loyaltyCoins;
    Ref<Object> trellis_panel, non_trellis_panel;
};
struct FacebookInfoControls {
    Ref<Label> lblRewardCoins, joinFBLabel;
};

/// A group of template references set as one field, "member=#ref; member=#ref", each member by its own name.
template <class G> struct GroupFieldTraits {
    using Member = std::function<void(G&, std::string_view, FieldContext&)>;
    template <class F> static Member Of(F G::* member) {
        return [member](G& group, std::string_view text, FieldContext& ctx) {
            FieldTraits<F>::Parse(text, group.*member, ctx);
        };
    }
    static void Parse(std::string_view text, G& out, FieldContext& ctx,
                      const std::map<std::string, Member, std::less<>>& members) {
        for (auto part : fields::Split(text, ';')) {
            part = fields::Trim(part);
            if (part.empty()) continue;
            const auto equals = part.find('=');
            auto found =
                equals == std::string_view::npos ? members.end() : members.find(fields::Trim(part.substr(0, equals)));
            if (found == members.end()) ctx.Fail("no member of the group is named in '" + std::string(part) + "'");
            found->second(out, fields::Trim(part.substr(equals + 1)), ctx);
        }
    }
};
template <> struct FieldTraits<DailySpinInfoControls> {
    static void Parse(std::string_view text, DailySpinInfoControls& out, FieldContext& ctx);
};
template <> struct FieldTraits<LoginBonusInfoControls> {
    static void Parse(std::string_view text, LoginBonusInfoControls& out, FieldContext& ctx);
};
template <> struct FieldTraits<LoyaltyBonusInfoControls> {
    static void Parse(std::string_view text, LoyaltyBonusInfoControls& out, FieldContext& ctx);
};
template <> struct FieldTraits<TrellisBonusIfoControls> {
    static void Parse(std::string_view text, TrellisBonusIfoControls& out, FieldContext& ctx);
};
template <> struct FieldTraits<FacebookInfoControls> {
    static void Parse(std::string_view text, FacebookInfoControls& out, FieldContext& ctx);
};

/// A day tile's template for one kind of day. Text form in a template: "Current=bonus/DayTileToday".
struct DailyBonusDayHandler {
    DailyBonusDayType dayType = DailyBonusDayType::Future;
    PopupTemplate dayPrefab;
};
template <> struct FieldTraits<DailyBonusDayHandler> {
    static void Parse(std::string_view text, DailyBonusDayHandler& out, FieldContext& ctx);
};

class AbstractDailyBonus : public AssetParser {
public:
    static void Describe(Class<AbstractDailyBonus>& c);

    DailySpinInfoControls _DailySpinInfoControls;
    LoginBonusInfoControls _LoginBonusInfoControls;
    LoyaltyBonusInfoControls _LoyaltyBonusInfoControls;
    TrellisBonusIfoControls _TrellisInfoControls;
    FacebookInfoControls _facebookInfoControls;
    std::vector<DailyBonusDayHandler> dailyBonusDayHandler;

    virtual void FillDailyBonus(std::shared_ptr<DailyBonusInfo> dbInfo, bool isAutoSpin) = 0;
    /// With a reply first: FillDailyBonus(reply, the second item as a flag, else false). Anything else: nothing.
    void SetAsset(Value target, const Args& dataList) override;

    /// The template for a kind of day: the first entry of that kind; none when there is none.
    const PopupTemplate* DayTemplate(DailyBonusDayType type) const;
    /// The kind of day `day` on a track from today, `current`, to its last day `maxDay`, with special days.
    static DailyBonusDayType DayTypeOf(int day, int current, int maxDay, const std::vector<int>& specialDays);
};

} // namespace hv
