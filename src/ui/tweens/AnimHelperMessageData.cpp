/*
 * Turns the template text of one relay into its state, animator, parameter name and bool, trimming
 * the spaces around each part.
 */
#include "ui/tweens/AnimHelperMessageData.h"
#include "engine/anim/Animator.h"

namespace hv {

void FieldTraits<AnimHelperMessageData>::Parse(std::string_view t, AnimHelperMessageData& out, FieldContext& ctx) {
    auto parts = fields::Split(t, ',');
    // The lines below index four parts and dereference the state, so they rely on Fail not
    // returning.
    if (parts.size() != 4) ctx.Fail("a relay is 'state,#animator,parameter,true|false': '" + std::string(t) + "'");
    auto state = hv::Parse<AnimHelperMessageData::AnimatorStates>(fields::Trim(parts[0]));
    if (!state) ctx.Fail("unknown animator state '" + std::string(fields::Trim(parts[0])) + "'");
    out._stateToSendMessage = *state;
    FieldTraits<Ref<Animator>>::Parse(fields::Trim(parts[1]), out.animator, ctx);
    out.paramter = std::string(fields::Trim(parts[2]));
    out.boolValue = fields::ParseBool(fields::Trim(parts[3]), ctx);
}

} // namespace hv
