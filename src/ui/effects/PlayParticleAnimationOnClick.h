#pragma once
// A button's (or toggle's) own click effect, from the app mode's animation configuration: a tap plays it at the
// control, and 0.8 s later tells `assetParser` that its pop-up may close. A toggle plays it only when it comes on.
//
//   <Button/><PlayParticleAnimationOnClick assetParser="#popup" _SortOrder="5"/>
//
// The effect draws behind the control's contents, or with `_SortOrder` above 0 over all of them.
#include "engine/Registry.h"

namespace hv {

class AssetParser;

class PlayParticleAnimationOnClick : public Component {
public:
    static constexpr float kNoticeDelay = 0.8f;
    static void Describe(Class<PlayParticleAnimationOnClick>& c);

    Ref<Object> clickEffect;
    Ref<AssetParser> assetParser;
    int _SortOrder = -1;

    void OnCreated() override;
    void OnDestroyed() override;
    void OnClick();
    void OnToggleChanged(bool isSelected);

private:
    Task NotifyLater();
};

} // namespace hv
