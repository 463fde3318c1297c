#pragma once
// Chip flights on frame time, started by an object on the header that counts how often it is told they ended, with
// properties for a flight from the top left to the bottom right of the screen.
#include "engine/widgets/WidgetFixture.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include <memory>

namespace hv::test {

inline constexpr int kSecond = 60; // frames

struct Starter : Component, IZentAnimationCallback {
    void ZentAnimationComplete() override { ++completed; }
    int completed = 0;
};

class ChipFlightFixture : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        starter = W().Create("Header")->Add<Starter>();
        props = std::make_shared<ZentAnimationProperties>();
        props->StartPosition = {200, 200};
        props->EndPosition = {1100, 650};
    }
    /// Frames until the starter is told; the seconds it took, or -1 when it was not told within `limit` frames.
    float UntilComplete(int limit = 20 * kSecond) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (starter->completed) return static_cast<float>(i) / kSecond;
        }
        return -1;
    }
    Ref<Starter> starter;
    std::shared_ptr<ZentAnimationProperties> props;
};

} // namespace hv::test
