#pragma once
// The scene component behind the play-field contract: the grid that holds the reels, the reel template, and the
// built reels in reel order.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "slots/machine/ISlotGamePlayField.h"
#include "slots/machine/ReelHandler.h"
#include <string>
#include <vector>

namespace hv {

class AbstractSlotGamePlayField : public Component, public ISlotGamePlayField {
public:
    static void Describe(Class<AbstractSlotGamePlayField>& c) {
        c.Field("reelGrid", &AbstractSlotGamePlayField::reelGrid);
        c.Field("reelTemplate", &AbstractSlotGamePlayField::reelTemplate);
        c.Field("reelSpacing", &AbstractSlotGamePlayField::reelSpacing);
    }
    const std::vector<Ref<ReelHandler>>& Reels() const { return mReels; }

    // PlayFieldComponents.
    Ref<Object> reelGrid;
    std::string reelTemplate;
    float reelSpacing = 12;

protected:
    std::vector<Ref<ReelHandler>> mReels;
};

} // namespace hv
