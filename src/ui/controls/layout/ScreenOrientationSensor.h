#pragma once
// Tells registered callbacks the device's orientation every frame, so that a screen can wait for the player to
// turn the device. On a desktop the device is the window: taller than wide is portrait, else landscape left.
//
// Contract:
// - Callbacks are called in registration order; one may remove itself (or register another) from inside its
//   call, which takes effect from the next frame's round.
// - The list is shared by every sensor and outlives scenes until a sensor component is destroyed, which empties it.
#include "base/EnumNames.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};
HV_ENUM_NAMES(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown)

class ScreenOrientationSensor : public Component {
public:
    using DeviceOrientationCallback = Callback<DeviceOrientation>;
    static void Describe(Class<ScreenOrientationSensor>&) {}

    static void SetDeviceOrientationCallback(DeviceOrientationCallback callback);
    /// Removes the last registration equal to `callback` (same target, same method), if any.
    static void DeRegisterCallback(const DeviceOrientationCallback& callback);
    static DeviceOrientation GetDeviceOrientation();
    static size_t CallbackCount();

    void OnFrame() override;
    void OnDestroyed() override;
};

} // namespace hv
