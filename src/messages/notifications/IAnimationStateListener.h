#pragma once
// Told when a pop-up's reward animation has finished, so that the action it delayed can run.
namespace hv {

class IAnimationStateListener {
public:
    virtual ~IAnimationStateListener() = default;
    virtual void AnimationComplete() = 0;
};

} // namespace hv
