#pragma once
// The developer screen, which a developer start opens before the splash: it shows the edition and the sign-in
// address in use and leads to the instance switcher, the developer settings, the test scenes and the editions.
// Start goes on to the splash as an ordinary start would.
#include "engine/Registry.h"
#include <string>

namespace hv {

class Label;

class DeveloperScreen final : public Component {
public:
    static constexpr const char* kSceneName = "Developer";
    static constexpr const char* kSettingsScene = "Developer_Settings";
    static constexpr const char* kSplashScene = "Common_SplashScreen";

    static void Describe(Class<DeveloperScreen>& c);

    Ref<Label> _EditionLabel;
    Ref<Label> _InstanceLabel;

    void OnCreated() override;
    void OnClickStart() { RestartAtSplash(); }
    void OnClickChangeInstance();
    void OnClickSettings();

    /// Starts the client again at the splash: through the navigator when it is running, else by loading the splash
    /// scene, so that the whole start-up runs with the settings now stored.
    static void RestartAtSplash();
    /// The splash scene, loaded by name through the engine.
    static void LoadSplashScene();
};

/// A row of the edition list: stores its edition and starts the client again at the splash. `_Current` is shown
/// on the row of the edition in use.
class EditionChoice final : public Component {
public:
    static void Describe(Class<EditionChoice>& c);
    std::string _Edition;
    Ref<Object> _Current;
    void OnFirstFrame() override;
    void OnClickChoose();
};

/// A button that opens a scene by name: the test scenes from the developer screen, and back from them.
class SceneLink final : public Component {
public:
    static void Describe(Class<SceneLink>& c);
    std::string _Scene;
    void OnClickOpen();
};

} // namespace hv
