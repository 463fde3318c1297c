#pragma once
// The app-wide listener, made by the splash (or by the launch, on the road to the landing page) and kept across
// scenes. Each Init hands the device-properties plugin the system properties it needs for its own logging and
// purchase calls, with the session token stored then.
// It pauses the audio exactly when the player's sound is off as the app is paused or resumed, and answers three
// bus keys: BuyChips opens the chip store, CAMPAIGN keeps the last non-blank campaign code, Lobby opens the lobby of
// the current app mode. Each of those needs at least one data element.
#include "app/core/IBroadcastListner.h"
#include "engine/Registry.h"
#include "media/device/ZentSystemProperty.h"
#include <string>

namespace hv {

class ZentAppEventListener final : public Component, public IBroadcastListner {
public:
    static constexpr const char* Name = "ZentAppEventListener";
    static void Describe(Class<ZentAppEventListener>& c);

    /// The listener object, made on the first call and kept across scenes, and the system properties sent.
    static void Init();
    static Ref<ZentAppEventListener> Instance();
    static bool IsActive() { return static_cast<bool>(Instance()); }

    void InitSocialPlugin();
    void Log(const std::string& text);
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& data) override;

    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    void ApplySoundChoice();
    bool mRegistered = false;
};

} // namespace hv
