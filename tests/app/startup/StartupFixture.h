#pragma once
// Start-up tests run the real start-up scenes from a scratch asset folder: the project's art, texts, theme,
// templates and configuration, the four start-up scenes as they ship, and a recording scene for every destination
// (landing, lobbies, sign-in), so that a test sees where the road ends.
#include "app/NavFixture.h"
#include "app/startup/StartupNeighbours.h"
#include "base/Json.h"
#include "engine/platform/Bridge.h"
#include "media/MediaPlatform.h"
#include "media/device/ZentSystemProperty.h"
#include "platform/media/FfmpegVideoDecoder.h"

namespace hv::test {

/// The native device-properties plugin: keeps what it was handed.
class PropertiesPlugin final : public IPluginBridge {
public:
    std::vector<Json> received;
    bool HasPlugin(std::string_view name) const override {
        return name == ZentSystemPropertyPluginHandler::kPluginClass;
    }
    Json Call(std::string_view, std::string_view method, const Json& args) override {
        if (method == "Instance") return Json::MakeObject().Set("available", Json::FromBool(true));
        received.push_back(Json::Parse(args[0].Text())); // "Init" takes the properties as JSON text
        return Json::MakeObject();
    }
    void DrainMessages(std::vector<BridgeMessage>&) override {}
};

class StartupTest : public AppTest {
protected:
    static constexpr const char* kShipped[] = {"Loader", "Portrait_Launch_Screen", "Common_SplashScreen", "SwitchGame"};
    static constexpr const char* kDestinations[] = {
        "HV_Web_Screen", "JXP_Lobby",        "Common_Login", "Common_Login_Portrait",
        "HV_Sports_Web", "Casino_VIP_Lobby", "BRIX_Lobby"};
    void SetUp() override {
        namespace fs = std::filesystem;
        assets.Create();
        fs::path shipped = fs::absolute(AssetRoot());
        for (auto* part : {"art", "text", "theme.xml", "video", "sound"})
            if (fs::exists(shipped / part)) fs::create_directory_symlink(shipped / part, root / part);
        // Configuration files and template folders one by one, so that a test may replace or add one.
        for (auto* part : {"config", "templates"}) {
            fs::create_directories(root / part);
            for (auto& entry : fs::directory_iterator(shipped / part))
                fs::create_symlink(entry.path(), root / part / entry.path().filename());
        }
        for (auto* name : kShipped)
            fs::create_symlink(shipped / "scenes" / (std::string(name) + ".xml"),
                               root / "scenes" / (std::string(name) + ".xml"));
        for (auto* name : kDestinations)
            assets.WriteRecordingScene(name, name);
        assets.Use();
        AppTest::SetUp();
        MediaPlatform::SetVideoDecoder(&clips); // the launch screens play the real intro clip
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
    }
    void TearDown() override {
        AppTest::TearDown();
        MediaPlatform::SetVideoDecoder(nullptr);
        assets.Restore();
    }
    StartupNeighbours& Hooks() { return StartupNeighbours::Get(); }
    ViewController& Nav() { return *ViewController::pInstance(); }
    const ViewID* Active() { return ViewController::IsActive() ? Nav().ActiveView() : nullptr; }
    /// Runs frames until `view` is the active view; false when it never is.
    bool ReachView(const ViewID& view, int frames = 600) {
        return E().RunUntil([&] { return Active() == &view; }, frames);
    }
    void Load(const std::string& scene) { E().GetScenes().Load(scene); }
    /// Writes an asset of the scratch folder ("config/X.xml"), in place of the shipped one.
    void WriteAsset(const std::string& relative, const std::string& xml) {
        std::filesystem::remove(root / relative);
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << xml;
    }

    ScratchAssets assets{"startup-assets-"};
    const std::filesystem::path& root = assets.root;
    FfmpegVideoDecoder clips;
};

} // namespace hv::test
