#pragma once
// Tells the UIAnimHelper beside an animator that its deselected state was entered or left. A controller binds it:
//   <State name="Deselected" onEnter="AnimatorState_Deselected.OnStateEnter"
//   onExit="AnimatorState_Deselected.OnStateExit"/>
// Without a helper on the object it does nothing.
#include "engine/Registry.h"

namespace hv {

class AnimatorState_Deselected : public Component {
public:
    static void Describe(Class<AnimatorState_Deselected>& c);
    void OnStateEnter();
    void OnStateExit();
};

} // namespace hv
