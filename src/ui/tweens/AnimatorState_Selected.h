#pragma once
// Tells the UIAnimHelper beside an animator that its selected state was entered or left. A controller binds it:
//   <State name="Selected" onEnter="AnimatorState_Selected.OnStateEnter" onExit="AnimatorState_Selected.OnStateExit"/>
// Without a helper on the object it does nothing.
#include "engine/Registry.h"

namespace hv {

class AnimatorState_Selected : public Component {
public:
    static void Describe(Class<AnimatorState_Selected>& c);
    void OnStateEnter();
    void OnStateExit();
};

} // namespace hv
