// The own profile's tabbed pop-up, made from its template: which tab is selected and in what order the tabs stand
// for each requested key, and that the profile tab's sign-out keeps one action however often the tab is filled.
#include "social/profile/ProfilePopUp.h"
#include "app/core/UserProperty.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "net/HTTPResponse.h"
#include "social/profile/AvatarList.h"
#include "social/profile/ChooseAvatarHandler.h"
#include "social/profile/CommonProfileFields.h"
#include "social/profile/HvProfileHandler.h"
#include "social/profile/ProfileLoader.h"
#include "social/profile/ProfilePopupHandler.h"
#include "social/profile/SlotProfileInfo.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

// Opens the profile and avatar pop-ups from their templates, feeds them records parsed from short
// text answers, and reads the result back through labels and toggles found by object name. The
// avatar test hands responses straight to the listener, so a refused and an accepted change can be
// played one after the other on the same two pop-ups. The last test needs no engine: it maps four
// friendship flags to a state. This answer is the full profile that the opening helper shows.
constexpr const char* kProfile = R"({"userDetails":{"id":"7","userName":"ann","displayName":"Ann","name":"ann"},
    "profile":{"avatar":"","mmsg":"hello","chips":{"balance":"2500"},"userLevel":{"lvl":"4","lvlp":"50"},
               "gameStatistics":{"casino":{"SLOTS":{"twa":1234.0,"tsc":12,"tswc":3}}}},
    "signout":{"id":"signout","action":{"name":"SIGN OUT","enabled":true,"command":"LOGOUT"}}})";

class ProfilePopup : public EngineTest {
protected:
    // Loads texts and theme before the template is made, then hands the parsed profile to the
    // handler through SetAsset. The key names the wanted tab; firstPackage decides whether that
    // tab's content also moves to the front. The frames let the pop-up settle before a test reads
    // it.
    Ref<Object> Open(const std::string& key, bool firstPackage) {
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
        Ref<Object> popup = E().GetAssets().Instantiate("social/ProfilePopup");
        popup->Get<ProfilePopupHandler>()->SetAsset(
            Value(), ProfileLoader::OwnProfileData(SlotProfileInfo::Parse(kProfile), key, firstPackage, false, false));
        Frames(2);
        return popup;
    }
    static std::string Text(const Ref<Object>& root, std::string_view name) {
        auto object = root->FindDeep(name, true);
        auto label = object ? object->GetInChildren<Label>(true) : Ref<Label>();
        return label ? label->Text() : "<none>";
    }
    // Neither the object nor its Toggle is checked for null, so the name must be one that the
    // template has.
    static bool On(const Ref<Object>& root, std::string_view tab) {
        return root->FindDeep(tab, true)->Get<Toggle>()->IsOn();
    }
};

TEST_F(ProfilePopup, TheRequestedTabIsSelectedInTheOrderItsKeyAsks) {
    // The buttons stay where they are and the contents move. For STATS with firstPackage, the
    // statistics content comes to the front, so the first button, TabProfile, is on and reads
    // "Statistics". For STATS without it, the order stays PROFILE first, TabProfile is off and
    // TabStats is on.
    struct Case {
        const char* key;
        bool firstPackage;
        const char* firstContent; // the content paired with the first tab button
        bool firstTabOn;
        const char* shown; // the content object on screen
    } cases[] = {
        {"PROFILE", true, "PROFILE", true, "ProfileContent"},
        {"STATS", true, "STATS", true, "StatsContent"},
        {"STATS", false, "PROFILE", false, "StatsContent"},
        {"", false, "PROFILE", true, "ProfileContent"},
        // A key no tab has opens the pop-up in its own order on its first tab, with or without first package.
        {"VIP", true, "PROFILE", true, "ProfileContent"},
        {"VIP", false, "PROFILE", true, "ProfileContent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.firstPackage ? " first" : ""));
        Ref<Object> popup = Open(c.key, c.firstPackage);
        auto handler = popup->Get<ProfilePopupHandler>();
        EXPECT_EQ(handler->listTabContents.front()->tabKey, c.firstContent);
        // TabProfile names the first button, not the profile content, so this also holds true when
        // the statistics stand first.
        EXPECT_EQ(On(popup, "TabProfile"), c.firstTabOn);
        EXPECT_NE(On(popup, "TabProfile"), On(popup, "TabStats")) << "exactly one tab is on";
        EXPECT_TRUE(popup->FindDeep(c.shown, true)->ActiveInHierarchy());
        const bool statsFirst = std::string(c.firstContent) == "STATS";
        EXPECT_EQ(Text(popup, "TabProfileOff"), statsFirst ? "Statistics" : "Profile")
            << "the button names its content";
        // The pop-up is removed and a frame is run before the next case opens its own.
        Destroy(popup);
        Frames(1);
    }
}

TEST_F(ProfilePopup, EachTabFillsOnceWhenFirstSelectedAndTheSignOutKeepsOneAction) {
    Ref<Object> popup = Open("PROFILE", true);
    EXPECT_EQ(Text(popup, "ProfileName"), "Ann");
    EXPECT_EQ(Text(popup, "Chips"), "2,500");
    EXPECT_EQ(Text(popup, "Message"), "hello");
    EXPECT_EQ(Text(popup, "Spins"), "0") << "the statistics tab is filled when it is first selected";
    // Tapping the toggle goes the way a player's tap does, so the fill is set off by the selection
    // and not by a direct call.
    popup->FindDeep("TabStats", true)->Get<Toggle>()->Tap();
    Frames(1);
    EXPECT_EQ(Text(popup, "Spins"), "12");
    EXPECT_EQ(Text(popup, "TotalWin"), "1,234");

    auto fields = popup->FindDeep("ProfileContent", true)->Get<CommonProfileFields>();
    auto signOut = fields->btnSigninStatus;
    // Opening has already filled this tab once, so the count taken here is the one that further
    // fills have to keep.
    const size_t actions = signOut->onClick.Count();
    auto profile = SlotProfileInfo::Parse(kProfile);
    fields->FillContents(*profile);
    fields->FillContents(*profile);
    EXPECT_EQ(signOut->onClick.Count(), actions) << "a second fill would ask twice to sign out";
    EXPECT_EQ(Text(popup, "SignOut"), "SIGN OUT");
}

TEST_F(ProfilePopup, AProfileWithoutItsBlocksOpensOnItsFirstTabAndLeavesTheFieldsAsTheTemplateHasThem) {
    E().GetTexts().Load();
    E().GetAssets().LoadTheme();
    // The three answers lack everything, the profile block, and the contents of the profile block,
    // in that order.
    for (const char* answer : {"{}", R"({"userDetails":{"displayName":"Bo"}})", R"({"profile":{}})"}) {
        SCOPED_TRACE(answer);
        Ref<Object> popup = E().GetAssets().Instantiate("social/ProfilePopup");
        popup->Get<ProfilePopupHandler>()->SetAsset(
            Value(), ProfileLoader::OwnProfileData(SlotProfileInfo::Parse(answer), "PROFILE", true, false, false));
        Frames(2);
        EXPECT_TRUE(On(popup, "TabProfile"));
        // An empty profile block still counts as a profile, and its missing chips read "0". With
        // no block at all the label stays empty. The likes below read "0" in all three cases.
        EXPECT_EQ(Text(popup, "Chips"), std::string(answer) == R"({"profile":{}})" ? "0" : "");
        EXPECT_EQ(Text(popup, "Likes"), "0");
        Destroy(popup);
        Frames(1);
    }
}

TEST_F(ProfilePopup, TheAvatarPopupPreselectsTheCurrentAvatarAndAChangeRefillsTheTabOnlyWhenTheServerTookIt) {
    Ref<Object> profile = Open("PROFILE", true);
    auto tab = profile->FindDeep("ProfileContent", true)->Get<HvProfileHandler>();
    Ref<Object> popup = E().GetAssets().Instantiate("social/ChooseAvatarPopup");
    auto chooser = popup->Get<ChooseAvatarHandler>();
    // The open profile tab is passed as its base type, and it is the tab whose name changes at the
    // end of this test. The last avatar row has neither an id nor a relative address, so filling
    // must cope with such a row too.
    chooser->SetAsset(Value(Ref<AbstractProfileHandler>(tab)),
                      Args{Value(AL::ToJson(R"({"aUri":"http://h/av/","al":[{"id":"fox","url":"fox.svg"},
                                                {"id":"owl","url":"owl.svg","selected":true},{"url":"http://x/me.jpg"}]})"))});
    Frames(2);
    EXPECT_EQ(chooser->avatarId, "owl") << "the row marked selected chooses itself while filling";
    ASSERT_TRUE(popup->FindDeep("fox", true)) << "a row is named after its avatar's id";
    // Choosing a row moves its id into the chooser, replacing the "owl" set while filling.
    popup->FindDeep("fox", true)->Get<ChooseAvatarItemHandler>()->OnSelectAvatar();
    EXPECT_EQ(chooser->avatarId, "fox");
    EXPECT_EQ(popup->FindDeep("fox", true)->Get<ChooseAvatarItemHandler>()->fullAvatarUrl, "http://h/av/fox.svg");

    // A refusal keeps the pop-up and the tab as they were.
    allowErrors = true;
    HTTPResponse refused;
    refused.responseStatus = ResponseStatus::Fail;
    // The listener is called directly with a made-up response, so no request has to be answered.
    chooser->ChangeAvatarResponseListner(refused);
    // The frames give a closing pop-up time to go away; without them the next check could pass too
    // early.
    Frames(30);
    ASSERT_TRUE(popup) << "a refused change leaves the pop-up open";
    EXPECT_EQ(Text(profile, "ProfileName"), "Ann");

    HTTPResponse taken;
    taken.responseStatus = ResponseStatus::Success;
    taken.responseData = R"({"userDetails":{"displayName":"Ann B"},"profile":{"avatar":"http://h/av/fox.svg"}})";
    chooser->ChangeAvatarResponseListner(taken);
    Frames(60);
    // A Ref reads as empty once its object is destroyed, which is how the closing is seen here.
    EXPECT_FALSE(popup) << "the pop-up closes once the server took the change";
    EXPECT_EQ(Text(profile, "ProfileName"), "Ann B") << "the tab shows the answer's profile";
    // The new address is also stored for the signed-in player, not only shown in the tab.
    EXPECT_EQ(UserProperty::AvatharUrl(), "http://h/av/fox.svg");
}

} // namespace
} // namespace hv::test

namespace hv::test {
namespace {

// Only some combinations name a state. An invite that was sent and one that waits for an answer
// both give AwaitingResponse, as long as connectEnabled is off. Connected counts only together
// with connectEnabled: true, true gives Connected, while false, true gives no state.
TEST(OtherPlayerProfile, TheFriendshipStateFollowsTheFlagsAndACombinationThatSaysNoneLeavesIt) {
    using S = OtherUserConnecteStatus;
    struct Case {
        bool connectEnabled, connected, respond, sent;
        std::optional<S> status;
    } cases[] = {
        {true, false, false, false, S::NotConnected}, {false, false, false, true, S::AwaitingResponse},
        {true, true, false, false, S::Connected},     {false, false, true, false, S::AwaitingResponse},
        {true, false, false, true, std::nullopt}, // may connect, yet an invite is out: no state to show
        {false, true, false, false, std::nullopt},    {false, false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new block for each case keeps flags of the case before from leaking in.
        ProfileSetting block;
        block.ConnectEnabled = c.connectEnabled;
        block.Connected = c.connected;
        block.RespondFriendRequest = c.respond;
        block.FriendRequestSent = c.sent;
        EXPECT_EQ(ProfilePopUp::ConnectStatus(block), c.status)
            << c.connectEnabled << c.connected << c.respond << c.sent;
    }
}

} // namespace
} // namespace hv::test
