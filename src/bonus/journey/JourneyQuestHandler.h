#pragma once
// A quest's spot on the journey map: its number, and a tick once done. A tap shows the quest's description in the
// tip bubble on the spot's side for a few seconds; a second tap starts those seconds again.
#include "app/core/AssetParser.h"
#include "base/EnumNames.h"
#include <memory>

namespace hv {

struct Quest;

enum class TipDirection { Left = 0, Right = 1 };
HV_ENUM_NAMES(TipDirection, Left, Right)
template <> struct EnumFieldNames<TipDirection> {
    static std::optional<TipDirection> Parse(std::string_view t) { return hv::Parse<TipDirection>(t); }
};

class JourneyQuestHandler final : public AssetParser {
public:
    static void Describe(Class<JourneyQuestHandler>& c);

    // Set in the template.
    Ref<Object> sprtTipLeft, sprtTipRight, tick;
    Ref<Label> labelLeft, labelRight, order;
    TipDirection _TipDirection = TipDirection::Left;
    float _TipAutoHideDuration = 3;

    /// Data: [Quest, TipDirection].
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickQuest();
    bool IsTipShowing() const { return isTipShowing; }

private:
    Task HideTip();
    std::shared_ptr<Quest> mQuest;
    bool isTipShowing = false;
};

} // namespace hv
