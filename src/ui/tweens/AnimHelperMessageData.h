#pragma once
// One relay of an animator helper: when its own animator enters `_stateToSendMessage`, the bool `paramter` of
// another `animator` is set to `boolValue`. In a template: "_TurnOff,#other,on,false" (a ';'-separated list).
#include "base/EnumNames.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class Animator;

struct AnimHelperMessageData {
    enum class AnimatorStates : int32_t {
        _On = 0,
        _TurnOn = 1,
        _TurnOff = 2,
        _Off = 3,
        _Selected = 4,
        _Deselected = 5,
        _Disabled = 6,
        _Enabled = 7,
        _Attention = 8,
        _NotAttention = 9
    };
    AnimatorStates _stateToSendMessage = AnimatorStates::_On;
    Ref<Animator> animator;
    std::string paramter;
    bool boolValue = false;
};

HV_ENUM_NAMES(AnimHelperMessageData::AnimatorStates, _On, _TurnOn, _TurnOff, _Off, _Selected, _Deselected, _Disabled,
              _Enabled, _Attention, _NotAttention)

template <> struct FieldTraits<AnimHelperMessageData> {
    static void Parse(std::string_view t, AnimHelperMessageData& out, FieldContext& ctx);
};

} // namespace hv
