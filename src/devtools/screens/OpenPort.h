#pragma once
// Launcher buttons of a portrait developer scene. The web-view launcher waits for the device to be held upright:
// held sideways it shows `orientationOnBoard` and loads the scene on the first frame the device is upright.
#include "engine/Registry.h"
#include "ui/controls/layout/ScreenOrientationSensor.h"

namespace hv {

class OpenPort final : public Component {
public:
    static constexpr int kWebViewIndex = 4;
    static void Describe(Class<OpenPort>& c);

    Ref<Object> orientationOnBoard;

    void Openn();
    void OpenWebViewPortrait();
    /// Loads the web-view scene and answers true for an upright device; false for any other orientation.
    bool DeviceOrientationCallback(DeviceOrientation orientation);
    void OnDestroyed() override;

private:
    void OnOrientation(DeviceOrientation orientation) { DeviceOrientationCallback(orientation); }
    ScreenOrientationSensor::DeviceOrientationCallback Listener();
};

} // namespace hv
