#pragma once
// A vector tween written into a property of its own object: canvas position, rotation (degrees, on z), scale,
// local position or local rotation. Rotations turn the short way (at most 180 degrees an axis) unless
// `ignoreRebalance` is set. With `useDefaultVector`, every run after the first starts from `defaultVector`.
//
//   <ZtUITweenTransforms TweenTransformProperty="LocalPosition" startingVector="-300 0" endVector="0 0"/>
#include "ui/tweens/ZtUITweenVector.h"

namespace hv {

class ZtUITweenTransforms : public ZtUITweenVector {
public:
    enum class TransformTypes : int32_t { Position = 0, Rotation = 1, Scale = 2, LocalPosition = 3, LocalRotation = 4 };
    enum class CopyTransforms : int32_t { None = 0, StartingVector = 1, EndingVector = 2, DefaultVector = 3 };
    using SetTransforms = CopyTransforms;
    static constexpr float kFullTurn = 360;
    static constexpr float kAlmostFullTurn = 359.99f;
    static void Describe(Class<ZtUITweenTransforms>& c);

    bool ignoreRebalance = false;
    TransformTypes TweenTransformProperty = TransformTypes::Position;
    bool useDefaultVector = false;
    Vec3 defaultVector;
    bool defaultVectorSet = false;

    void OnCreated() override;
    void Begin() override;
    void Completed() override;
    void OnFrame() override;

    /// Writes the property's value onto the object.
    void WriteProperty(const Vec3& v);

private:
    void Rebalance();
    bool IsRotation() const;
};

HV_ENUM_NAMES(ZtUITweenTransforms::TransformTypes, Position, Rotation, Scale, LocalPosition, LocalRotation)

} // namespace hv
