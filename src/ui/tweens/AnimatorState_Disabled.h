#pragma once
// Tells the UIAnimHelper beside an animator that its disabled state was entered or left. A controller binds it:
//   <State name="Disabled" onEnter="AnimatorState_Disabled.OnStateEnter" onExit="AnimatorState_Disabled.OnStateExit"/>
// Without a helper on the object it does nothing.
#include "engine/Registry.h"

namespace hv {

class AnimatorState_Disabled : public Component {
public:
    static void Describe(Class<AnimatorState_Disabled>& c);
    void OnStateEnter();
    void OnStateExit();
};

} // namespace hv
