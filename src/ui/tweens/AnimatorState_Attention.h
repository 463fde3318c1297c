#pragma once
// Tells the UIAnimHelper beside an animator that its attention state was entered or left. A controller binds it:
//   <State name="Attention" onEnter="AnimatorState_Attention.OnStateEnter"
//   onExit="AnimatorState_Attention.OnStateExit"/>
// Without a helper on the object it does nothing.
#include "engine/Registry.h"

namespace hv {

class AnimatorState_Attention : public Component {
public:
    static void Describe(Class<AnimatorState_Attention>& c);
    void OnStateEnter();
    void OnStateExit();
};

} // namespace hv
