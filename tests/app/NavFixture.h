#pragma once
// Navigation tests run on scenes of their own: a scratch asset folder with one scene for each scene they visit,
// each holding a canvas and a recording scene manager, so that the tests see every hook the navigator calls.
#include "AppFixture.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Registry.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace hv::test {

/// Records its hooks into one list that outlives the scenes; answers UpdateView with `answer`.
class RecordingSceneManager : public ZentSceneManager {
public:
    static inline std::vector<std::string> events;
    static inline UpdateViewStatus answer = UpdateViewStatus::Complete;
    static inline std::function<void(const ViewID*)> onUpdateView;
    static void Describe(Class<RecordingSceneManager>& c) {
        c.Extends<ZentSceneManager>();
        c.Field("scene", &RecordingSceneManager::scene);
    }
    std::string scene = "code";

    void Note(const std::string& what) { events.push_back(scene + " " + what); }
    void OnCreated() override { ViewController::pInstance()->ZentSceneManager(Ref<ZentSceneManager>(this)); }
    UpdateViewStatus UpdateView(const ViewID* view, const Value&) override {
        Note("UpdateView " + view->LogName());
        if (onUpdateView) onUpdateView(view);
        return answer;
    }
    void StartState(const Value&) override { Note("StartState"); }
    void EndState() override { Note("EndState"); }
    void PauseState() override { Note("PauseState"); }
    void ResumeState() override { Note("ResumeState"); }
    void OnClickBackListener() override { Note("Back"); }
    void OnSceneLoadComplete(const ViewID* curr, const ViewID*) override { Note("Loaded " + curr->LogName()); }
    void OnViewSwitchComplete(const ViewID* curr, const ViewID* prev) override {
        Note("Switched " + curr->LogName() + " from " + (prev ? prev->LogName() : "none"));
    }
    void LoadViewFailed(LoadViewError e, const std::shared_ptr<AlertDialogInfo>&, const Value& response) override {
        Note("Failed " + ToString(e));
        failedWith = response;
    }
    /// The answer the last failure was reported with.
    static inline Value failedWith;
    void Complete() { LodViewCompleted(); }
};

/// The scratch asset folder of one test (tests run side by side): `prefix` and the test's name under the temporary
/// folder. Create makes it empty but for its scenes folder; Use makes it the folder the engine reads and starts the
/// recordings afresh; Restore puts the previous folder back and removes the scratch one.
class ScratchAssets {
public:
    explicit ScratchAssets(const std::string& prefix)
        : root(std::filesystem::path(::testing::TempDir()) /
               (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}
    void Create() const {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
    }
    /// A scene of one object, `object`, holding a canvas and a recording scene manager for `scene`.
    void WriteRecordingScene(const std::string& scene, const std::string& object) const {
        std::ofstream(root / "scenes" / (scene + ".xml"))
            << "<Scene>\n  <Object name=\"" << object << "\">\n    <Canvas/>\n    <RecordingSceneManager scene=\""
            << scene << "\"/>\n  </Object>\n</Scene>\n";
    }
    void Use() {
        const char* old = std::getenv("HALVERN_ASSETS");
        oldAssets = old ? old : "";
        setenv("HALVERN_ASSETS", root.c_str(), 1);
        RecordingSceneManager::events.clear();
        RecordingSceneManager::answer = UpdateViewStatus::Complete;
        RecordingSceneManager::onUpdateView = nullptr;
    }
    void Restore() const {
        setenv("HALVERN_ASSETS", oldAssets.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    const std::filesystem::path root;

private:
    std::string oldAssets;
};

class NavTest : public AppTest {
protected:
    static constexpr const char* kScenes[] = {"Common_SplashScreen",    "JXP_Lobby",     "Common_Login_Portrait",
                                              "Portrait_Launch_Screen", "HV_Web_Screen", "Common_Settings",
                                              "SlotMachine_3x1"};
    void SetUp() override {
        assets.Create();
        WriteAssets();
        assets.Use();
        AppTest::SetUp();
    }
    /// What the scratch folder holds: a recording scene manager for each scene.
    virtual void WriteAssets() {
        for (auto* name : kScenes)
            assets.WriteRecordingScene(name, "Manager");
    }
    void TearDown() override {
        AppTest::TearDown();
        assets.Restore();
    }
    ViewController& Nav() { return *ViewController::pInstance(); }
    /// Requests a view and runs frames until the navigator is free again (or gives up).
    void Go(const ViewID& view, const std::vector<ViewLoadProperty>& options = {}) {
        Nav().LoadView(&view, options);
        Settle();
    }
    void Settle() {
        E().RunUntil([&] { return Nav().Status() != ViewControllerStatus::SceneSwitch; }, 20);
    }
    bool Saw(const std::string& event) const {
        auto& e = RecordingSceneManager::events;
        return std::find(e.begin(), e.end(), event) != e.end();
    }
    ScratchAssets assets{"nav-assets-"};
};

} // namespace hv::test
