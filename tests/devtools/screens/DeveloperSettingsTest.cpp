// The developer settings screen's switches and stored instance, and the stored edition choice.
#include "app/config/DeveloperSettings.h"
#include "app/AppFixture.h"
#include "app/config/Edition.h"
#include "app/core/PlayerPrefs.h"
#include "devtools/screens/TempConfig.h"
#include "devtools/screens/TestStatusDialog.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

namespace hv {
namespace {

// Drives the developer settings screen, the stored edition choice and a fading status dialog, and
// checks what shows on widgets, in stored preferences and in the log. The screen tests go through
// Open, which loads texts and theme before the scene and hands back the TempConfig found in it.
// The edition test runs without a fixture and therefore resets the process statics itself. The
// fade test lets frames pass between its calls, because a fade ends over time.
class DeveloperSettingsTest : public test::AppTest {
protected:
    Ref<TempConfig> Open() {
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
        E().GetScenes().Load("Developer_Settings");
        // The frames give the new scene's components their first steps before a test reads the
        // widgets.
        Frames(2);
        return W().FindAnywhere("DeveloperSettings")->Get<TempConfig>();
    }
};

TEST_F(DeveloperSettingsTest, WithNothingStoredTheSwitchesShowTheEditionsDefaults) {
    auto config = Open();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->_DebugToggle->IsOn(), ApplicationConfig::DeveloperConfig()._AllowDebugLog);
    EXPECT_TRUE(config->_DcToggle->IsOn());
    EXPECT_TRUE(config->_RepoToggle->IsOn());
    // Inverted: on means stack traces are logged.
    EXPECT_EQ(config->_StackTraceToggle->IsOn(), !ApplicationConfig::DeveloperConfig()._IgnoreAllStackTrace);
    EXPECT_EQ(config->appVersionTxt->Text(), "2.0.0.29");
    EXPECT_EQ(config->pingHTTP->Text(), "120");
    EXPECT_EQ(config->pingRts->Text(), "45");
    EXPECT_EQ(config->activeSererURL->Text(), "http://127.0.0.1:8080");
}

TEST_F(DeveloperSettingsTest, EachSwitchStoresItsSettingAndTheLogSwitchesStoreTheOpposite) {
    auto config = Open();
    // Switching on first makes the next call a real change whatever the default was. Off then
    // means "ignore", so the stored text is "True".
    config->_StackTraceToggle->SetIsOn(true);
    config->_StackTraceToggle->SetIsOn(false);
    EXPECT_EQ(PlayerPrefs::GetString("IgnoreStackTrace"), "True");
    config->_HTTPReqAndResToggle->SetIsOn(false);
    EXPECT_TRUE(ApplicationProperty::IgnoreHTTPData());
    // This switch is not inverted: off reads as false, both through the property and through the
    // config object.
    config->_DcToggle->SetIsOn(false);
    EXPECT_FALSE(ApplicationProperty::AllowDataCollection());
    EXPECT_FALSE(ApplicationConfig::DeveloperConfig()._AllowDataCollection);
    config->_DebugToggle->SetIsOn(true);
    EXPECT_TRUE(ApplicationProperty::EnableDebug());
}

TEST_F(DeveloperSettingsTest, TheStoredInstanceIgnoresEmptyTextAndNamesEveryServiceWhenItIsAnAddress) {
    auto config = Open();
    config->SetServerInstance("qa7");
    config->SetServerInstance("");
    EXPECT_EQ(TempConfig::GetServerInstance(), "qa7");
    EXPECT_EQ(TempConfig::MakeInstanceURL(TempConfig::ServerInstanceEnum::Gift), "https://gift-qa7.halvern.example");
    // The host prefix does not follow the enumerator's name: LeaderBoard gives "casino", so
    // casino-qa7.
    EXPECT_EQ(TempConfig::MakeInstanceURL(TempConfig::ServerInstanceEnum::LeaderBoard),
              "https://casino-qa7.halvern.example");
    // A value that is itself an address is used whole, with no service prefix put in front, and
    // the label shows it at once.
    config->SetServerInstance("https://one.example");
    EXPECT_EQ(config->activeSererURL->Text(), "https://one.example");
    EXPECT_EQ(TempConfig::MakeInstanceURL(TempConfig::ServerInstanceEnum::Quest), "https://one.example");
}

TEST(EditionChoice, TheCurrentEditionRemovesTheChoiceAndAnUnknownNameIsRefused) {
    ProcessStatics::ResetAll();
    EXPECT_EQ(Edition::Current().name, "Current");
    EXPECT_TRUE(Edition::Choose("Sorrel"));
    EXPECT_EQ(Edition::Current().dailyBonus, Edition::DailyBonus::Sorrel);
    // A refused name returns false and leaves the earlier choice in force, so Sorrel is still
    // current afterwards.
    EXPECT_FALSE(Edition::Choose("Nope"));
    EXPECT_EQ(Edition::Current().name, "Sorrel");
    // Choosing "Current" succeeds by removing the stored key instead of storing the name.
    EXPECT_TRUE(Edition::Choose("Current"));
    EXPECT_FALSE(PlayerPrefs::HasKey(Edition::kPreferenceKey));
    // A stored name no edition has reads as the current edition.
    PlayerPrefs::SetString(Edition::kPreferenceKey, "Gone");
    EXPECT_EQ(Edition::Current().dailyBonus, Edition::DailyBonus::PreSpin);
    ProcessStatics::ResetAll();
}

} // namespace
} // namespace hv

namespace hv {
namespace {

class StatusFadesTest : public test::AppTest {};

TEST_F(StatusFadesTest, AFadeOutSwitchesTheIndicatorOffAndAFadeInBackOnEachSayingWhichEnded) {
    E().GetAssets().LoadTheme();
    CaptureLog();
    auto shared = TestStatusDialog::Instance();
    shared->Show();
    ASSERT_TRUE(shared->statusGo);
    Frames(120);
    shared->FadeOut();
    Frames(120);
    EXPECT_FALSE(shared->Owner()->ActiveSelf());
    EXPECT_TRUE(Logged("**** FadeComplete **** out"));
    shared->FadeIn();
    Frames(120);
    EXPECT_TRUE(shared->Owner()->ActiveSelf());
    EXPECT_TRUE(Logged("**** FadeComplete **** in"));
    // Fading in and out keeps the one shared dialog; no second one is made.
    EXPECT_EQ(TestStatusDialog::Instance(), shared);
    shared->Hide();
    Frames(1);
    // After Hide and a frame the indicator's reference is empty, while the dialog's owner still
    // exists and is merely inactive.
    EXPECT_FALSE(shared->statusGo);
    EXPECT_FALSE(shared->Owner()->ActiveSelf());
}

} // namespace
} // namespace hv
