#pragma once
// The framework's generic splash, for a set-up that starts on the splash (see FastLaunch): no launch layouts, no
// device lines, no geofences, landing page or migration. It waits for its logo animation (at most 1 s) before the
// web view starts, shows failed checks' alerts as they are and routes anyway, and routes straight to the default
// mode's lobby (signed in) or welcome view (signed out). Its intro sound plays from creation (when sound is on);
// the routing lets it finish, waiting at most _MaxAudioWaitTime, and then starts the background music. The native
// side may hand it a partner token.
#include "app/startup/HVSplashSceneManager.h"
#include "media/sound/AudioSource.h"

namespace hv {

class SplashSceneManager final : public HVSplashSceneManager {
public:
    static constexpr float kAnimationWait = 1.0f;
    static void Describe(Class<SplashSceneManager>& c);

    /// The intro's clip (a sound's name), played on _AudioSource.
    std::string introClip;
    std::string loopMusic; // kept for the scene editor; not read
    float _MaxAudioWaitTime = 5;
    float _DeepLinkWaitTime = 2; // kept for the scene editor; not read
    AudioSource _AudioSource;
    std::string jsonStrFromNative;

    /// Native call-back. The text is a credential: it is kept, never logged.
    void PartnerTokenReceiver(const std::string& json);

    void ValidateVersionListner(const HTTPResponse& response) override;
    void OnCreated() override;

protected:
    void ApplySuccess(const std::string& body) override;
    Task StartApp() override;
    Task OnResponseRecivedAction() override;
};

} // namespace hv
