#pragma once
// Three numbers from `startingVector` to `endVector`; `vector3Results` is the result. A Begin restarts the leg,
// except that a playing SingleAndSwitch tween turns back where it stands.
#include "ui/tweens/ZtUITweenBase.h"

namespace hv {

/// Three numbers: "x y z" in a template (missing ones are 0).
struct Vec3 {
    float x = 0, y = 0, z = 0;
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    bool operator==(const Vec3&) const = default;
};
template <> struct FieldTraits<Vec3> {
    static void Parse(std::string_view t, Vec3& out, FieldContext& ctx);
};

class ZtUITweenVector : public ZtUITweenBase {
public:
    static void Describe(Class<ZtUITweenVector>& c);

    Vec3 startingVector;
    Vec3 endVector;
    Vec3 startingVectorOriginal;
    Vec3 endVectorOriginal;
    Vec3 vector3Results;

    void OnCreated() override;
    void Begin() override;
    void PlayReverse() override;
    void SwitchTargets() override { std::swap(startingVector, endVector); }
    void UpdateDefaultTargets() override;
    void Completed() override;
    void OnFrame() override;
};

} // namespace hv
