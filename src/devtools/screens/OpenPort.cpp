/*
 * Opens developer scenes, the web view only while the device is held upright. A tap tries the
 * current orientation first; if that does not fit, it shows the board and listens until a turn to
 * portrait opens the scene.
 */
#include "devtools/screens/OpenPort.h"
#include "app/core/GorvikUtils.h"
#include "devtools/screens/DeveloperScreen.h"
#include "engine/Object.h"

namespace hv {

HV_COMPONENT(OpenPort);

void OpenPort::Describe(Class<OpenPort>& c) {
    c.Field("orientationOnBoard", &OpenPort::orientationOnBoard);
    c.Method("Openn", &OpenPort::Openn);
    c.Method("OpenWebViewPortrait", &OpenPort::OpenWebViewPortrait);
}

// Registering and removing both build their callback here, so they name the same object and
// method.
ScreenOrientationSensor::DeviceOrientationCallback OpenPort::Listener() {
    return ScreenOrientationSensor::DeviceOrientationCallback::Bind(this, &OpenPort::OnOrientation);
}

void OpenPort::Openn() { DeveloperScreen::LoadBuildIndex(0); }

void OpenPort::OpenWebViewPortrait() {
    const DeviceOrientation orientation = ScreenOrientationSensor::GetDeviceOrientation();
    GorvikUtils::Log(std::string("OpenWebViewPortrait : ") + ToString(orientation));
    // The handler doubles as the test: true means the scene is already being loaded. Without a
    // board, no listener is set either.
    if (DeviceOrientationCallback(orientation) || !orientationOnBoard) return;
    orientationOnBoard->SetActive(true);
    ScreenOrientationSensor::SetDeviceOrientationCallback(Listener());
}

bool OpenPort::DeviceOrientationCallback(DeviceOrientation orientation) {
    if (orientation != DeviceOrientation::Portrait && orientation != DeviceOrientation::PortraitUpsideDown)
        return false;
    const std::string name = ToString(orientation);
    GorvikUtils::Log("DeviceOrientationCallback mode detected : lands : " + name);
    // Removed before the load, so that another turn does not load the scene a second time.
    ScreenOrientationSensor::DeRegisterCallback(Listener());
    GorvikUtils::Log("Trigger port scene : " + name);
    DeveloperScreen::LoadBuildIndex(kWebViewIndex);
    return true;
}

// The sensor is reached through static calls and may outlive this component, so a listener left
// there would be bound to a destroyed object.
void OpenPort::OnDestroyed() { ScreenOrientationSensor::DeRegisterCallback(Listener()); }

} // namespace hv
