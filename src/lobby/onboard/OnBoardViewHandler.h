#pragma once
// One coach mark: a dimmed screen with a clear hole over the control it explains, a balloon beside the hole, and
// Next and Skip. The hole follows the control's place on screen every frame, so it stays on it when the window
// changes size; the balloon goes below a hole in the upper half of the screen and above one in the lower half,
// kept inside the screen.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class OnBoardManager;

class OnBoardViewHandler final : public Component {
public:
    static constexpr float kHolePadding = 8;
    static constexpr float kBalloonGap = 16;
    static void Describe(Class<OnBoardViewHandler>& c);

    Ref<Object> _Hole;    // the clear rectangle; the dim parts hang on its edges
    Ref<Object> _Balloon; // the tip
    int componentWidth = 0, componentHeight = 0;
    bool skipOnBoard = false;

    void SetOnBoardViewStateListener(Ref<OnBoardManager> listener, int width, int height, Ref<Object> anchor);
    void OnClickNext();
    void OnClickSkip();
    /// Puts the hole over the anchor and the balloon beside it.
    void SetOnboardBackground();

    void OnLateFrame() override;

private:
    Ref<OnBoardManager> mOnBoardViewStateListener;
    Ref<Object> mAnchor;
};

} // namespace hv
