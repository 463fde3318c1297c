#pragma once
// Press and hold: while its button is held, the button's click runs again every frame once the hold has lasted
// more than `_ActivationTime` frames; in repeat mode (`isPress`) the callback runs every frame after 15 frames.
//
// Contract:
// - It stands first on its button's object: it notes press and release and hands every pointer event on to the
//   button, which looks and clicks as usual.
// - Both modes count the same frame counter, so with both on it grows by two a frame. Release resets it.
// - IncrementDecrementEvent flips the repeat mode; the partner button is usable exactly while the mode is off.
#include "base/Value.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "engine/Ui.h"
#include <cstdint>

namespace hv {

class Button;

class LongPressHandler : public Component, public IPointerHandler {
public:
    using LongPressHandlerDelegate = Callback<Ref<Object>, Value>;
    static void Describe(Class<LongPressHandler>& c);
    static constexpr int32_t kRepeatAfterFrames = 15;

    LongPressHandlerDelegate callBackObj;
    Ref<Button> partnerBtn;
    Value obj; // handed to the callback
    bool isPress = false;
    Ref<Button> _ThisButton;
    float _ActivationTime = 15; // frames
    bool mIsPressed = false;
    int32_t mDelayTime = 0;

    void OnPressed();
    void OnRealese();
    void IncrementDecrementEvent();

    void OnFrame() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnClick(const PointerEvent& e) override;

private:
    IPointerHandler* OwnButton() const;
};

} // namespace hv
