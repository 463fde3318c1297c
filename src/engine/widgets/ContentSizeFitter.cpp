/*
 * Sizes the object from the first enabled layout element beside it that states a preference, or
 * failing that from its label.
 */
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/Label.h"

namespace hv {

void ContentSizeFitter::Describe(Class<ContentSizeFitter>& c) {
    c.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    c.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

bool ContentSizeFitter::Apply() {
    bool fitX = horizontalFit == FitMode::Preferred, fitY = verticalFit == FitMode::Preferred;
    if (!fitX && !fitY) return false;
    std::optional<Vec2> want;
    for (auto& el : Obj().GetAll<LayoutElement>()) {
        if (el.Get() == this || !el->Enabled()) continue;
        want = el->Preferred();
        if (want) break;
    }
    // A fitted width is still being worked out, so 0 is passed in place of the present width.
    if (!want)
        if (auto label = Get<Label>()) want = label->PreferredSize(fitX ? 0 : Obj().LocalRect().w);
    if (!want) return false;
    return SetLaidSize(Obj(), *want, fitX, fitY);
}

HV_COMPONENT(ContentSizeFitter);

} // namespace hv
