/*
 * Reads three-number fields from text and moves such a triple along the base's timing. One factor
 * serves all three numbers, so they start and arrive together. The result is only stored here; a
 * derived kind writes it to a target.
 */
#include "ui/tweens/ZtUITweenVector.h"
#include "engine/Log.h"

namespace hv {

void FieldTraits<Vec3>::Parse(std::string_view t, Vec3& out, FieldContext& ctx) {
    // Clears old numbers first, so "-300 0" gives -300, 0, 0. Repeated spaces make empty parts,
    // which are skipped and do not count towards the three.
    out = {};
    int i = 0;
    for (auto part : fields::Split(fields::Trim(t), ' ')) {
        if (fields::Trim(part).empty()) continue;
        if (i == 3) ctx.Fail("three numbers at most: '" + std::string(t) + "'");
        out[i++] = fields::ParseFloat(part, ctx);
    }
}

void ZtUITweenVector::Describe(Class<ZtUITweenVector>& c) {
    c.Extends<ZtUITweenBase>();
    c.Field("startingVector", &ZtUITweenVector::startingVector);
    c.Field("endVector", &ZtUITweenVector::endVector);
}
HV_COMPONENT(ZtUITweenVector);

void ZtUITweenVector::OnCreated() {
    isPlaying = false;
    UpdateDefaultTargets();
}

void ZtUITweenVector::Begin() {
    if (isPlaying && myTweenType == playStyles::SingleAndSwitch) {
        float before = percentComplete;
        ReverseInPlace();
        LogInfo("tween", "I was {}% complete. After switching I will be {} % complete", before, percentComplete);
    } else {
        // An idle tween, or a playing one of another style, starts its leg from zero, waiting time
        // included.
        percentComplete = 0;
        isDone = false;
        timer = 0;
    }
    isPlaying = true;
}

void ZtUITweenVector::PlayReverse() {
    PlayReverseBetween(startingVector, endVector, startingVectorOriginal, endVectorOriginal);
}

void ZtUITweenVector::UpdateDefaultTargets() {
    startingVectorOriginal = startingVector;
    endVectorOriginal = endVector;
}

void ZtUITweenVector::Completed() {
    // The listeners run first, so an end vector they change is the one stored.
    ZtUITweenBase::Completed();
    vector3Results = endVector;
}

void ZtUITweenVector::OnFrame() {
    TimingStep();
    if (!Moving()) return;
    float f = Factor();
    for (int i = 0; i < 3; ++i)
        vector3Results[i] = Lerp(startingVector[i], endVector[i], f);
}

} // namespace hv
