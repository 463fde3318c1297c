#pragma once
// The happy hour's details: the pictures of its games, one a slot, and the time left; it closes when the time is
// up, or by its close button. Filled at once, or when its opening animation ends.
#include "app/core/AssetParser.h"
#include <string>
#include <vector>

namespace hv {

class CountDownTimer;
class LazyLoader;

class HappyHourPopUpHandler final : public AssetParser {
public:
    static void Describe(Class<HappyHourPopUpHandler>& c);

    // Set in the template.
    std::vector<Ref<LazyLoader>> lazyLoadList;
    Ref<CountDownTimer> timer;
    bool animationEnabled = false;

    /// Data: [the pictures' addresses, the seconds left (a double)].
    void SetAsset(Value target, const Args& dataList) override;
    void FillPath();
    void PopupTurnedOn() override {
        if (animationEnabled) FillPath();
    }
    void PopupTurnedOff() override { DeInit(); }
    void OnClickClose() { DeInit(); }
    const std::vector<std::string>& Pictures() const { return itemLst; }

private:
    void Expired() { DeInit(); }
    std::vector<std::string> itemLst;
};

} // namespace hv
