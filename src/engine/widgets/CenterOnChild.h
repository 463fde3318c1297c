#pragma once
/// On a scroll view: when a drag ends, springs the content so that the child nearest the viewport's centre sits
/// in the middle, then fires onCenter with it. A drag longer than `nextPageThreshold` units (0: off) goes on to the
/// next child in its direction even if it did not reach half way. CenterOn moves to a given child by code.
#include "engine/Registry.h"

namespace hv {

class ScrollView;

class CenterOnChild : public Component {
public:
    static void Describe(Class<CenterOnChild>& c);

    float springStrength = 8;
    float nextPageThreshold = 0;
    Event<Ref<Object>> onCenter;

    Ref<Object> Centered() const { return mCentered; }
    void CenterOn(Ref<Object> child);
    /// Finds the child nearest the centre and moves to it.
    void Recenter();

    void OnCreated() override;
    void OnFrame() override;

private:
    Vec2 CentreOf(const Object& child) const; // in the viewport's space, as placed now
    Vec2 ViewCentre() const;
    Ref<ScrollView> mScroll;
    Ref<Object> mCentered, mTarget;
    Vec2 mGoal, mDragStart;
    bool mMoving = false;
};

} // namespace hv
