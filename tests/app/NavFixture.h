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
    void LoadViewFailed(LoadViewError e, const std::shared_ptr<AlertDialogInfo>&, const Value&) override {
        Note("Failed " + ToString(e));
    }
    void Complete() { LodViewCompleted(); }
};

class NavTest : public AppTest {
protected:
    static constexpr const char* kScenes[] = {"Common_SplashScreen",    "JXP_Lobby",     "Common_Login_Portrait",
                                              "Portrait_Launch_Screen", "HV_Web_Screen", "Common_Settings",
                                              "SlotMachine_3x1"};
    void SetUp() override {
        // One folder a test: tests run side by side.
        root = std::filesystem::path(::testing::TempDir()) /
               (std::string("nav-assets-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "scenes");
        for (auto* name : kScenes) {
            std::ofstream(root / "scenes" / (std::string(name) + ".xml"))
                << "<Scene>\n  <Object name=\"Manager\">\n    <Canvas/>\n    <RecordingSceneManager scene=\"" << name
                << "\"/>\n  </Object>\n</Scene>\n";
        }
        const char* old = std::getenv("HALVERN_ASSETS");
        oldAssets = old ? old : "";
        setenv("HALVERN_ASSETS", root.c_str(), 1);
        RecordingSceneManager::events.clear();
        RecordingSceneManager::answer = UpdateViewStatus::Complete;
        RecordingSceneManager::onUpdateView = nullptr;
        AppTest::SetUp();
    }
    void TearDown() override {
        AppTest::TearDown();
        setenv("HALVERN_ASSETS", oldAssets.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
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
    std::filesystem::path root;
    std::string oldAssets;
};

} // namespace hv::test
