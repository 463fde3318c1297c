// The instance switcher: which addresses may serve, the instance file, and the switcher scene's rows, choice,
// submit and back.
#include "app/AppFixture.h"
#include "app/config/EditionSettings.h"
#include "app/core/PlayerPrefs.h"
#include "devtools/screens/ChangeInstaceData.h"
#include "devtools/screens/InstanceSettings.h"
#include "devtools/screens/ScrollViewItemListener.h"
#include "devtools/screens/ScrollView_Handler.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "net/NetNeighbours.h"

namespace hv {
namespace {

using ChangeInstance::ChangeInstaceData;

// Checks the way from an instance file to the service addresses in use: the rule for addresses,
// the stored overrides, the settings table, the file's parser and the switcher scene on top. The
// scene tests open the handler, edit rows looked up by property name, then submit or go back, and
// read the outcome from ApplicationProperty and PlayerPrefs. An override is stored under
// "ServiceAddress." plus the property name, and a refused address never replaces the one in use.
TEST(ServiceAddress, OnlyHttpsOrPlainHttpToThisMachineMayServe) {
    struct Case {
        const char* address;
        bool accepted;
    } cases[] = {
        {"https://auth.example", true},
        {"https://auth.example:8443/base", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.9.9.9", true},
        {"http://localhost:9000", true},
        {"http://[::1]:9000", true},
        {"http://auth.example", false},
        {"http://128.0.0.1", false},
        {"http://127.0.0.1.evil.example", false},
        {"http://127.0.0.256", false},
        {"ftp://127.0.0.1", false},
        {"https://", false},
        {"127.0.0.1:8080", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditionSettings::IsAcceptedAddress(c.address), c.accepted) << c.address;
}

class InstanceSwitcherTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
    }
    Ref<ScrollView_Handler> Open() {
        E().GetScenes().Load("Zent_Change_Instance");
        Frames(2);
        auto handler = W().FindAnywhere("ChangeInstance")->Get<ScrollView_Handler>();
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns one. Callers get the reference even when it is empty.
        EXPECT_TRUE(handler);
        return handler;
    }
    // Rows are found by the prefix plus the property name, so tests do not depend on their
    // position in the list. A missing row gives an empty reference, which a test can assert on.
    Ref<InputField> Field(const std::string& property) {
        auto row = W().FindAnywhere(ScrollView_Handler::kFieldPrefix + property);
        return row ? row->Get<InputField>() : nullptr;
    }
};

TEST_F(InstanceSwitcherTest, AStoredAddressWinsOverTheServerAndEmptyPutsTheEditionsBack) {
    // One server address serves for every service checked here; the override then moves only the
    // auth service, and the gift service stays on port 5555.
    EditionSettings::UseServer("http://127.0.0.1:5555");
    EXPECT_TRUE(EditionSettings::OverrideService("AuthServerUrl", "https://auth.example"));
    EXPECT_EQ(ApplicationProperty::AuthServerUrl(), "https://auth.example");
    EXPECT_EQ(ApplicationProperty::GiftServerUrl(), "http://127.0.0.1:5555");
    // Refused and unknown: nothing is stored, the address in use stays.
    EXPECT_FALSE(EditionSettings::OverrideService("AuthServerUrl", "http://auth.example"));
    EXPECT_FALSE(EditionSettings::OverrideService("MediaHostUrl", "https://media.example"));
    EXPECT_EQ(ApplicationProperty::AuthServerUrl(), "https://auth.example");
    // A stored address that is refused (written by hand) is not used.
    PlayerPrefs::SetString("ServiceAddress.GiftServerUrl", "http://gift.example");
    // Calling UseServer again makes the stored addresses count anew: the handwritten http one is
    // passed over and the server given here is used for gifts.
    EditionSettings::UseServer("http://127.0.0.1:5555");
    EXPECT_EQ(ApplicationProperty::GiftServerUrl(), "http://127.0.0.1:5555");
    // Empty text counts as success although it is no acceptable address: it takes the override
    // away, and the server's address shows again.
    EXPECT_TRUE(EditionSettings::OverrideService("AuthServerUrl", ""));
    EXPECT_EQ(ApplicationProperty::AuthServerUrl(), "http://127.0.0.1:5555");
}

TEST_F(InstanceSwitcherTest, TheSettingsTableReachesOnlyItsOwnSettings) {
    // The table's name and the property's name differ here: LeaderBoardServerUrl reads the casino
    // slot service's address.
    EXPECT_EQ(InstanceSettings::Read("ApplicationProperty", "LeaderBoardServerUrl"),
              ApplicationProperty::CasinoSlotServiceUrl());
    EXPECT_EQ(InstanceSettings::Read("ApplicationProperty", "AllowRepoChange"), "true");
    // A setting outside the table and a wrong class name both read as no value, which differs from
    // an empty string.
    EXPECT_FALSE(InstanceSettings::Read("ApplicationProperty", "ClientVersion"));
    EXPECT_FALSE(InstanceSettings::Read("UserProperty", "AuthServerUrl"));
    // A switch takes "true" but refuses "yes", and Write reports the refusal by returning false.
    EXPECT_FALSE(InstanceSettings::Write("ApplicationProperty", "EnableDebug", "yes"));
    EXPECT_TRUE(InstanceSettings::Write("ApplicationProperty", "EnableDebug", "true"));
    EXPECT_TRUE(ApplicationProperty::EnableDebug());
    EXPECT_TRUE(InstanceSettings::Write("ApplicationProperty", "LogsServerUrl", "https://logs.example"));
    // The written address is also what the network side hands out, there under the shorter name
    // "Log".
    EXPECT_EQ(NetNeighbours::Get().ServerUrl("Log"), "https://logs.example");
}

// The sample holds the awkward cases on purpose: "Blue" twice with an overlapping key, an instance
// without a name, a pair without a key, and "blue" differing only in case.
constexpr const char* kInstances = R"({"instance": [
    {"instanceName": "Blue", "instanceValue": [{"Key": "auth", "Value": "https://a1.example"}]},
    {"instanceValue": [{"Key": "auth", "Value": "https://nameless.example"}]},
    {"instanceName": "Red", "instanceValue": [{"Key": "logs", "Value": "https://red.example"}, {"Value": "x"}]},
    {"instanceName": "Blue", "instanceValue": [{"Key": "auth", "Value": "https://a2.example"},
                                               {"Key": "logs", "Value": "https://l2.example"}]},
    {"instanceName": "blue", "instanceValue": [{"Key": "gift", "Value": "https://lower.example"}]}]})";

TEST(ChangeInstaceData, NamesKeepFileOrderAndAnInstanceOfOneNameIsMergedFirstPairFirst) {
    // The nameless instance is left out, while the second "Blue" stays in the list: duplicates are
    // merged only by ParseInstance.
    EXPECT_EQ(ChangeInstaceData::Names(kInstances), (std::vector<std::string>{"Blue", "Red", "Blue", "blue"}));
    auto blue = ChangeInstaceData::ParseInstance(kInstances, "Blue");
    EXPECT_EQ(blue.InstanceName.size(), 2u);
    // Both "Blue" blocks have auth, and the first one's a1 wins over a2; logs stands only in the
    // second and is added. The gift address belongs to "blue", so it is not found: names match by
    // exact case.
    EXPECT_EQ(blue.Find("auth"), "https://a1.example");
    EXPECT_EQ(blue.Find("logs"), "https://l2.example");
    EXPECT_FALSE(blue.Find("gift"));
    auto red = ChangeInstaceData::ParseInstance(kInstances, "Red");
    ASSERT_EQ(red.IntanceValue.size(), 2u);
    // A pair without a key is kept with an empty key, so the count still matches the file.
    EXPECT_EQ(red.IntanceValue[1].UrlKey, "");
    // Empty text, text that is not JSON and JSON without an instance list all give empty results
    // and do not throw.
    for (const char* broken : {"", "not json", R"({"other": []})"}) {
        EXPECT_TRUE(ChangeInstaceData::Names(broken).empty()) << broken;
        EXPECT_TRUE(ChangeInstaceData::ParseInstance(broken, "Blue").IntanceValue.empty()) << broken;
    }
}

TEST_F(InstanceSwitcherTest, RowsShowTheSettingsInUseAndAnInstanceRefillsOnlyItsTextRows) {
    // Set before the scene opens, because the rows take their values from the settings at that
    // time.
    ApplicationProperty::IgnoreStackTrace(true);
    auto handler = Open();
    ASSERT_TRUE(Field("AuthServerUrl"));
    EXPECT_EQ(Field("AuthServerUrl")->Text(), ApplicationProperty::AuthServerUrl());
    auto stack = W().FindAnywhere("Instance_IgnoreStackTrace")->Get<ScrollViewItemListener>();
    EXPECT_TRUE(stack->checkBoxToggle->IsOn());
    // "Local" names these rows but no repository: that row is emptied, the checkbox rows stay.
    Field("AssetRepoURL")->SetText("https://repo.example");
    // The argument is the position in the dropdown: 1 is "Local" here and 0 is "None".
    handler->DropdownOnchange(1);
    EXPECT_EQ(handler->selectedInstanceData, "Local");
    EXPECT_EQ(Field("AuthServerUrl")->Text(), "http://127.0.0.1:8080");
    EXPECT_EQ(Field("AssetRepoURL")->Text(), "");
    EXPECT_TRUE(stack->checkBoxToggle->IsOn());
    // "None" leaves the rows as they are.
    Field("AuthServerUrl")->SetText("https://kept.example");
    handler->DropdownOnchange(0);
    EXPECT_EQ(Field("AuthServerUrl")->Text(), "https://kept.example");
}

TEST_F(InstanceSwitcherTest, SubmitWritesEveryRowAndARefusedAddressWritesNothing) {
    auto handler = Open();
    // One good and one refused address together show that the rows are checked before the first is
    // written: the good one must not get through on its own.
    Field("AuthServerUrl")->SetText("https://auth.example");
    Field("GiftServerUrl")->SetText("http://gift.example");
    handler->OnSubmitToChangeInstance();
    EXPECT_EQ(ApplicationProperty::AuthServerUrl(), "http://127.0.0.1:8080");
    EXPECT_EQ(handler->_Status->Text(), "Gift service: only https, or http to this machine");
    EXPECT_EQ(E().GetScenes().Current(), "Zent_Change_Instance");

    // An emptied row passes the check and leaves no stored override, so the submit now goes
    // through.
    Field("GiftServerUrl")->SetText("");
    auto debug = W().FindAnywhere("Instance_EnableDebug")->Get<ScrollViewItemListener>();
    debug->checkBoxToggle->SetIsOn(true);
    handler->OnSubmitToChangeInstance();
    EXPECT_EQ(ApplicationProperty::AuthServerUrl(), "https://auth.example");
    EXPECT_EQ(PlayerPrefs::GetString("ServiceAddress.AuthServerUrl"), "https://auth.example");
    EXPECT_FALSE(PlayerPrefs::HasKey("ServiceAddress.GiftServerUrl"));
    EXPECT_TRUE(ApplicationProperty::EnableDebug());
    // The settings hold as soon as submit returns, but the change of scene needs frames to show.
    Frames(2);
    EXPECT_EQ(E().GetScenes().Current(), "Common_SplashScreen");
}

TEST_F(InstanceSwitcherTest, BackNeverWrites) {
    auto handler = Open();
    Field("AuthServerUrl")->SetText("https://auth.example");
    handler->OnClickBack();
    // The edit lived only in the row: it is neither stored nor in use after going back.
    EXPECT_FALSE(PlayerPrefs::HasKey("ServiceAddress.AuthServerUrl"));
    EXPECT_EQ(ApplicationProperty::AuthServerUrl(), "http://127.0.0.1:8080");
}

} // namespace
} // namespace hv
