// Configuration assets read by kind, the per-mode dependency assets, the app mode and the edition's answers about
// navigation, and the shipped configuration files.
#include "AppFixture.h"
#include "app/config/ApplicationDependencies.h"
#include "app/config/ZentCasinoApplicationConfig.h"
#include "app/core/AppNeighbours.h"
#include "app/nav/AbstractLoadView.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Assets.h"
#include "support/AssetErrors.h"

namespace hv {

struct TestCommonPopups : ZentConfig {
    std::string _Popup;
    static void Describe(ConfigClass<TestCommonPopups>& c) { c.Field("_Popup", &TestCommonPopups::_Popup); }
};
struct TestSlotPopups : TestCommonPopups {
    int _Limit = 0;
    static void Describe(ConfigClass<TestSlotPopups>& c) {
        c.Field("_Popup", &TestSlotPopups::_Popup);
        c.Field("_Limit", &TestSlotPopups::_Limit);
    }
};
struct TestShowPopups : TestCommonPopups {
    static void Describe(ConfigClass<TestShowPopups>& c) { c.Field("_Popup", &TestShowPopups::_Popup); }
};
HV_CONFIG(TestSlotPopups);
HV_CONFIG(TestShowPopups);

namespace {

class TestLoader final : public AbstractLoadView {
public:
    explicit TestLoader(std::string n) : name(std::move(n)) {}
    std::string name;
    void LoadView(const std::optional<Args>&) override {}
    void LoadViewListener(const Value&) override {}
};

class ConfigurationTest : public test::AppTest {
protected:
    static std::shared_ptr<ZentConfig> Parse(const char* xml) {
        return ZentConfig::FromAsset(*Assets::ParseText(xml, "test.xml"), "test");
    }
};

TEST_F(ConfigurationTest, AReaderGetsTheAssetOnlyAsTheKindItIs) {
    auto slot = Parse(R"(<TestSlotPopups _Popup="kit/Toast" _Limit="3"/>)");
    auto brix = Parse(R"(<TestShowPopups _Popup="show/Toast"/>)");
    ASSERT_TRUE(slot->LoadConfig<TestSlotPopups>());
    EXPECT_EQ(slot->LoadConfig<TestSlotPopups>()->_Limit, 3);
    EXPECT_FALSE(brix->LoadConfig<TestSlotPopups>());
    EXPECT_EQ(brix->LoadConfig<TestCommonPopups>()->_Popup, "show/Toast");
    EXPECT_TRUE(slot->LoadConfig<TestCommonPopups>());
}

TEST_F(ConfigurationTest, BrokenAssetsNameTheirFileAndLine) {
    const std::pair<const char*, const char*> broken[] = {
        {"<TestSlotPopups _Popop=\"x\"/>", "test.xml:1: TestSlotPopups has no field '_Popop'"},
        {"<NoSuchConfig/>", "test.xml:1: unknown configuration class 'NoSuchConfig'"},
        {"<TestSlotPopups>\n  <Row/>\n</TestSlotPopups>", "test.xml:2: unexpected element <Row>"},
        {"<TestSlotPopups _Limit=\"many\"/>", "test.xml:1"},
    };
    for (auto [xml, message] : broken)
        test::ExpectAssetError([&] { Parse(xml); }, message, xml);
}

TEST_F(ConfigurationTest, DependencyMembersNameAssets) {
    auto node = Assets::ParseText(R"(<ApplicationDependencies _CommonAlerts="Alerts" _SoundConfig=""/>)", "deps.xml");
    std::vector<std::string> asked;
    auto deps = ApplicationDependencies::FromAsset(*node, [&](std::string_view name) {
        asked.emplace_back(name);
        return Parse(R"(<TestShowPopups _Popup="p"/>)");
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"Alerts"}));
    EXPECT_FALSE(deps->_SoundConfig);
    EXPECT_FALSE(deps->_CommonAlerts->LoadConfig<TestSlotPopups>());
    EXPECT_TRUE(deps->_CommonAlerts->LoadConfig<TestCommonPopups>());
    auto bad = Assets::ParseText(R"(<ApplicationDependencies _Sounds="x"/>)", "deps.xml");
    EXPECT_THROW(ApplicationDependencies::FromAsset(*bad, [](std::string_view) { return nullptr; }), AssetError);
}

TEST_F(ConfigurationTest, EveryShippedConfigurationLoads) {
    auto names = E().GetAssets().List("config");
    ASSERT_FALSE(names.empty());
    for (auto& name : names) {
        auto root = E().GetAssets().Config(name);
        if (root->element == "ApplicationDependencies")
            EXPECT_TRUE(ApplicationDependencies::Load(name)) << name;
        else if (ConfigTypes::Find(root->element))
            EXPECT_TRUE(ZentConfig::Load(name)) << name;
    }
    EXPECT_TRUE(DeveloperSettings::LoadConfig());
}

TEST_F(ConfigurationTest, TheModePicksTheLobbyAndTheDependencyAsset) {
    auto& config = ApplicationConfig::Instance();
    EXPECT_EQ(config.LobbyScreen(), &ZENTGameState::SlotLobby().SlotLobbyView);
    EXPECT_EQ(config.Dependencies()->AssetName, "HVQT_A_ApplicationDependenciess");

    ApplicationConfig::UpdateMode(ApplicationConfig::Mode::SPORTS);
    EXPECT_TRUE(ApplicationConfig::CheckMode(ApplicationConfig::Mode::SPORTS));
    EXPECT_EQ(ApplicationConfig::Instance().LobbyScreen(), &ZENTGameState::HVSportsWeb().HVSportsWebView);
    EXPECT_EQ(ApplicationConfig::Instance().Dependencies()->AssetName, "HVQT_A_ApplicationDependenciesSports");

    ApplicationConfig::UpdateMode(ApplicationConfig::Mode::BRIX);
    EXPECT_EQ(ApplicationConfig::Instance().LobbyScreen(), &ZENTGameState::BRIXLobby().BRIXLobbyView);
    EXPECT_EQ(ApplicationConfig::Instance().Dependencies()->AssetName, "HVQT_A_ApplicationDependenciesBRIX");

    for (auto mode : {ApplicationConfig::Mode::NONE, ApplicationConfig::Mode::SLOTS}) {
        ApplicationConfig::UpdateMode(mode);
        EXPECT_EQ(ApplicationConfig::Instance().LobbyScreen(), &ZENTGameState::SlotLobby().SlotLobbyView);
        EXPECT_EQ(ApplicationConfig::Instance().Dependencies()->AssetName, "HVQT_A_ApplicationDependenciess");
    }
    EXPECT_EQ(ApplicationConfig::Instance().GetDefaultMode(), ApplicationConfig::Mode::SLOTS);
}

TEST_F(ConfigurationTest, AModeChangeReloadsItsNeighboursForTheNewModeAndTheSameModeNothing) {
    std::vector<std::string> calls;
    auto& n = AppNeighbours::Get();
    n.stopSoundTasks = [&] { calls.push_back("stop sounds"); };
    n.reloadStatusDialog = [&] { calls.push_back("status dialog in " + ToString(ApplicationConfig::AppMode())); };
    n.reloadSoundConfig = [&] { calls.push_back("sound config"); };
    ApplicationConfig::UpdateMode(ApplicationConfig::Mode::NONE);
    EXPECT_TRUE(calls.empty());
    ApplicationConfig::UpdateMode(ApplicationConfig::Mode::SPORTS);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop sounds", "status dialog in SPORTS", "sound config"}));
}

TEST_F(ConfigurationTest, SignInViewsMoveToThePortraitScene) {
    auto& config = ApplicationConfig::Instance();
    const ViewID* view = &ZENTGameState::Login().SignIn;
    config.CheckView(view);
    EXPECT_EQ(view, &ZENTGameState::LoginPortrait().SignIn);
    view = config.DEFAULT_VIEW(); // no session: the landscape welcome view...
    config.CheckView(view);
    EXPECT_EQ(view, &ZENTGameState::LoginPortrait().WelcomScreen); // ...processed as the portrait one
    view = &ZENTGameState::Settings().About; // shares the welcome view's number, but is not a sign-in view
    config.CheckView(view);
    EXPECT_EQ(view, &ZENTGameState::Settings().About);
    view = nullptr;
    config.CheckView(view);
    EXPECT_EQ(view, nullptr);
}

TEST_F(ConfigurationTest, LoadersComeFromTheClosedTableWithTheSceneGame) {
    for (auto name : {"UserProfileLoader", "PellowGameLoader", "SlotGameLoader"})
        AbstractLoadView::RegisterLoader(name, [name] { return std::make_shared<TestLoader>(name); });
    auto& config = ApplicationConfig::Instance();
    auto nameOf = [&](const ViewID* v) {
        auto loader = std::dynamic_pointer_cast<TestLoader>(config.GetLoader(v));
        return loader ? loader->name : std::string("none");
    };
    EXPECT_EQ(nameOf(&ZENTGameState::SlotMachine3x1().SlotScene3x1), "SlotGameLoader");
    EXPECT_EQ(nameOf(&ZENTGameState::SlotMachine().SlotScene), "PellowGameLoader");
    EXPECT_EQ(nameOf(&ZENTGameState::UserProfile().UserProfile), "UserProfileLoader");
    EXPECT_EQ(nameOf(&ZENTGameState::UserProfile().SetProfilePic), "none");
    EXPECT_EQ(nameOf(&ZENTGameState::SlotLobby().SlotLobbyView), "none");
    EXPECT_EQ(nameOf(nullptr), "none");

    ZENTGameState::WebCasino().SetViewData(Args{Value(std::string("game-17"))});
    auto loader = config.GetLoader(&ZENTGameState::WebCasino().WebCasino);
    ASSERT_TRUE(loader && loader->mArgs);
    EXPECT_EQ(loader->mArgs->At<std::string>(0), "game-17");
}

TEST_F(ConfigurationTest, DependencyAssetPaths) {
    EXPECT_EQ(
        ApplicationConfig::GetApplicationDependencyAssetName(ApplicationConfig::GetApplicationDependencyAssetPath()),
        "HVQT_A_ApplicationDependenciess");
    EXPECT_EQ(
        ApplicationConfig::GetApplicationDependencyAssetName(ApplicationConfig::GetApplicationDependencyAssetPath(1)),
        "HVQT_A_ApplicationDependenciesSports");
    EXPECT_EQ(
        ApplicationConfig::GetApplicationDependencyAssetName(ApplicationConfig::GetApplicationDependencyAssetPath(2)),
        "HVQT_A_ApplicationDependenciesBRIX");
    EXPECT_EQ(ApplicationConfig::GetApplicationDependencyAssetPath(3), "");
    EXPECT_EQ(ApplicationConfig::GetApplicationDependencyAssetPath(-1), "");
    EXPECT_FALSE(ApplicationConfig::GetApplicationDependencyAssetByPath(""));
    EXPECT_FALSE(ApplicationConfig::GetApplicationDependencyAssetByPath("Config/Nothing.asset"));
}

TEST_F(ConfigurationTest, ThePortraitSignInSceneAsAViewSwitchesToSports) {
    auto& config = ApplicationConfig::Instance();
    EXPECT_TRUE(config.PreloadConfig(&ZENTGameState::LoginPortrait().SignIn)); // an ordinary view: no change
    EXPECT_EQ(ApplicationConfig::AppMode(), ApplicationConfig::Mode::NONE);
    EXPECT_TRUE(config.PreloadConfig(&ZENTGameState::LoginPortrait()));
    EXPECT_EQ(ApplicationConfig::AppMode(), ApplicationConfig::Mode::SPORTS);
}

} // namespace
} // namespace hv
