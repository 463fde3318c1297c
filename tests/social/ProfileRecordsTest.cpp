// The profile and emoji records: what gives nothing, which lists stay absent rather than empty, and what reading the
// sign-in profile block changes for the signed-in player.
#include "account/records/UserDetails.h"
#include "app/config/Constants.h"
#include "app/core/Chips.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"
#include "app/core/UserProperty.h"
#include "bonus/level/UserLevel.h"
#include "social/emoji/EmojiData.h"
#include "social/profile/AvatarList.h"
#include "social/profile/ProfileInfo.h"
#include "social/profile/ProfileRequest.h"
#include "social/profile/SlotProfileInfo.h"
#include "social/records/OtherProfileOptions.h"
#include "store/balance/BalanceInfo.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

// Feeds short text answers to the profile, avatar and emoji parsers and checks which members come
// out set, empty or absent. Most parsers only return a record, but ProfileInfo::ToJson also writes
// the player's name and avatar into stored values, which is why the fixture resets the
// process-wide state before each test. The request test at the end stands apart from the fixture:
// it builds requests without sending them and compares their bodies.
class ProfileRecords : public EngineTest {
protected:
    // The base fixture is set up first, then the process-wide values are reset, so a test starts
    // without what an earlier one wrote.
    void SetUp() override {
        EngineTest::SetUp();
        ProcessStatics::ResetAll();
    }
};

TEST_F(ProfileRecords, EmptyOrNonObjectTextGivesNothing) {
    // The texts are an empty one, one that is not JSON, and two that are valid JSON but no object.
    // The parsers must refuse the last two as well as the first two.
    for (const char* text : {"", "not json", "[1]", "7"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SlotProfileInfo::Parse(text));
        EXPECT_FALSE(ProfileSetting::Parse(text));
        EXPECT_FALSE(NextUserLevel::Parse(text));
        EXPECT_FALSE(AL::ToJson(text));
        EXPECT_FALSE(ProfileInfo::ToJson(text));
        EXPECT_FALSE(EmojisList::Parse(text));
        EXPECT_FALSE(GameStatics::ToJson(text));
    }
    // Blocks that need a member give nothing for an empty object; the others give an empty record.
    EXPECT_FALSE(PartnerInfo::ToJson("{}"));
    EXPECT_FALSE(GameStaticsInfo::ToJson("{}"));
    EXPECT_FALSE(StaticsPropertyInfo::ToJson("{}"));
    EXPECT_FALSE(EmojisList::Parse("{}"));
    // Every block of this answer is optional, so an empty object is a valid profile. The pop-up
    // relies on this when it opens on such an answer.
    EXPECT_TRUE(SlotProfileInfo::Parse("{}"));
}

TEST_F(ProfileRecords, AProfileAnswerReadsEveryBlockAndLeavesOutListsItDoesNotCarry) {
    auto info = SlotProfileInfo::Parse(R"({
        "userDetails": {"id": "p7", "userName": "ann", "displayName": "Ann", "name": "Ann B"},
        "profile": {"avatar": "http://a/1.png", "avOutLine": "http://a/o.png", "mmsg": "hello", "msg": "status",
                    "connected": true, "connectEnabled": "true", "chips": {"balance": "1250000"},
                    "coins": {"balance": "40"}, "userLevel": {"lvl": "12", "lvlp": "40", "xp": 400, "endpt": 1000},
                    "nextUserLevel": {"lylt": "Gold"},
                    "gameStatistics": {"casino": {"SLOTS": {"twa": 1234567.8, "tbwa": 5000, "tsc": 90, "tswc": 30},
                                                  "GIFT": {"gsc": 3, "grc": 4}}},
                    "card": {"id": ""}, "note": "a note"},
        "likes": {"id": "likes", "value": "17", "enabled": true},
        "signout": {"id": "signout", "action": {"name": "Sign out", "enabled": true, "command": "LOGOUT"}},
        "blockMsg": "blocked"})");
    // The checks below follow these pointers without testing them again, so the test has to stop
    // here if one is missing.
    ASSERT_TRUE(info && info->UserDetailsInfo && info->ProfileInfo);
    EXPECT_EQ(info->UserDetailsInfo->ID, "p7");
    // The reference points into the record, so info must stay alive as long as p is used.
    const ProfileSetting& p = *info->ProfileInfo;
    EXPECT_EQ(p.AvUrlOutline, "http://a/o.png");
    EXPECT_EQ(p.MindMessage, "hello");
    EXPECT_TRUE(p.Connected);
    EXPECT_TRUE(p.ConnectEnabled) << "a flag sent as text still reads";
    EXPECT_FALSE(p.FriendRequestSent);
    ASSERT_TRUE(p.Chip && p.Coins && p.ULevel && p.NULevel && p.GameStatic && p.GameStatic->Csno);
    // The balance is optional text and is kept as sent, with no grouping; "1250000" only gets its
    // commas when it is shown.
    EXPECT_EQ(p.Chip->balance.value_or(""), "1250000");
    EXPECT_EQ(p.ULevel->lvl, "12");
    EXPECT_EQ(p.NULevel->TierLevel, 0) << "a next tier without its start level reads 0";
    ASSERT_TRUE(p.GameStatic->Csno->SLOTS && p.GameStatic->Csno->GIFT);
    EXPECT_DOUBLE_EQ(p.GameStatic->Csno->SLOTS->TWA, 1234567.8);
    EXPECT_EQ(p.GameStatic->Csno->GIFT->GRC, 4);
    EXPECT_FALSE(p.MaximumTier);
    EXPECT_EQ(p.Note, "a note");
    ASSERT_TRUE(info->Likes && info->Signout && info->Signout->Signout);
    EXPECT_EQ(info->Likes->Value.value_or(""), "17");
    EXPECT_EQ(info->Signout->Signout->Name, "Sign out");
    EXPECT_TRUE(info->Signout->Signout->Enabled);
    // The answer has no key for the members checked from here on. They must be absent, because an
    // empty list would say that the server sent one with no rows.
    EXPECT_FALSE(info->Userrsts);
    EXPECT_FALSE(info->GuestCoversionInfo);
    EXPECT_FALSE(info->VipPerksList);
    EXPECT_FALSE(info->FriendOptions);
    EXPECT_FALSE(p.ListConversionData);
    EXPECT_FALSE(p.VIPPerksInfoList);
    EXPECT_EQ(info->BlockMsg, "blocked");

    // Present but empty lists are empty, not absent.
    auto lists = SlotProfileInfo::Parse(R"({"vipPerks":[], "friendOptions":[], "profile":{"vipPerkInfo":[]}})");
    ASSERT_TRUE(lists && lists->VipPerksList && lists->FriendOptions);
    EXPECT_TRUE(lists->VipPerksList->empty());
    // The list inside the profile block follows the same rule as the two outside it: the key is
    // there, so the list is there.
    EXPECT_TRUE(lists->ProfileInfo->VIPPerksInfoList);
}

TEST_F(ProfileRecords, AnAvatarPageKeepsItsRowsInOrderAndAnEmptyArrayGivesNoRows) {
    auto page = AL::ToJson(R"({"al":[{"id":"3","url":"a3.svg","selected":true},{"url":"a4.svg"}],
                               "np":true,"npn":2,"cpn":1,"aUri":"http://h/av/"})");
    ASSERT_TRUE(page && page->AlListItemData);
    ASSERT_EQ(page->AlListItemData->size(), 2u);
    // The page keeps its rows under a common base type, so they are cast back before their own
    // fields can be read. A row of another type would give null and stop the test below.
    auto first = std::dynamic_pointer_cast<ALArray>((*page->AlListItemData)[0]);
    auto second = std::dynamic_pointer_cast<ALArray>((*page->AlListItemData)[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ID.value_or(""), "3");
    EXPECT_TRUE(first->Selected);
    EXPECT_FALSE(second->ID) << "a row without an id has no id";
    EXPECT_FALSE(second->Selected);
    EXPECT_EQ(page->AURL, "http://h/av/");
    EXPECT_TRUE(page->NP);
    EXPECT_EQ(page->NPN, 2);
    // Avatars differ from the perks above: here an empty array gives no list at all, so code that
    // reads the rows must check the pointer first.
    EXPECT_FALSE(AL::ToJson(R"({"al":[]})")->AlListItemData);
}

TEST_F(ProfileRecords, TheSignInProfileBlockSetsNameAndAvatarOnlyWhenItHasThem) {
    // With an argument the function stores, without one it reads. The old address is stored first
    // so that the check below can tell "kept" from "never set".
    UserProperty::AvatharUrl("http://old/avatar.png");
    // Reading this block does more than return a record: it also writes the name and avatar for
    // the signed-in player.
    auto info = ProfileInfo::ToJson(R"({"displayName":"Ann","msg":"hi","avatar":"",
                                        "chips":{"balance":"10"},"coins":{"balance":"2"},"igt":{},
                                        "gameStatics":{"casino":[{"w":"1","l":"2"}],"sports":[]}})");
    ASSERT_TRUE(info);
    EXPECT_EQ(PlayerPrefs::GetString(Constants::CHAT_CUR_USERNAME), "Ann");
    EXPECT_EQ(UserProperty::UserDisplayName.value_or(""), "Ann");
    EXPECT_EQ(UserProperty::AvatharUrl(), "http://old/avatar.png") << "an empty avatar keeps the stored one";
    EXPECT_FALSE(info->Igt) << "an empty partner block is no partner";
    ASSERT_TRUE(info->Chips && info->Loyalty && info->GameStatics && info->GameStatics->Casino);
    // The counts come as text under one-letter keys and stay text: "l":"2" is read into Loss as
    // "2".
    EXPECT_EQ(info->GameStatics->Casino->front()->Loss, "2");
    EXPECT_FALSE(info->GameStatics->Sports) << "an empty array gives no list";

    // The returned record is dropped, since the call is made for what it stores. The two fields
    // swap roles against the first answer: now the name is empty and the avatar is set, which
    // shows that each is decided on its own.
    ProfileInfo::ToJson(R"({"displayName":"","avatar":"http://new/a.png"})");
    EXPECT_EQ(PlayerPrefs::GetString(Constants::CHAT_CUR_USERNAME), "Ann") << "an empty name keeps the stored one";
    EXPECT_EQ(UserProperty::AvatharUrl(), "http://new/a.png");
}

TEST_F(ProfileRecords, EmojiPagesPrefixTheBaseAddressAndTheSendAnswerJoinsItsTwoParts) {
    // A Json with no value gives no record, so a missing row cannot turn into an emoji with empty
    // fields.
    auto page = EmojiData::Parse(Json());
    EXPECT_FALSE(page);
    // The second row has only an id, to show what the missing player and picture turn into.
    auto list = EmojisList::Parse(R"({"eUri":"http://h/e/","emojis":[{"userId":"u1","id":"7","url":"smile.png"},
                                      {"id":"8"}],"np":2,"cp":1,"tp":3,"ipp":16})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->List.size(), 2u);
    auto first = std::dynamic_pointer_cast<EmojiData>(list->List[0]);
    auto second = std::dynamic_pointer_cast<EmojiData>(list->List[1]);
    EXPECT_EQ(first->ImageURL, "http://h/e/smile.png");
    EXPECT_EQ(first->PlayerId, "u1");
    EXPECT_EQ(second->ImageURL, "http://h/e/") << "the base address is joined even to an empty one";
    EXPECT_EQ(second->PlayerId, "");
    EXPECT_EQ(list->TotalPage, 3);
    EXPECT_EQ(list->ItemsPerPage, 16);
    // An object with a base address but no emojis key gives a record whose list is empty, while
    // "{}" in the first test gives no record at all.
    EXPECT_TRUE(EmojisList::Parse(R"({"eUri":"x"})")->List.empty());
    // The answer to a sent emoji carries one object instead of a list, yet its address is built
    // from the same two parts.
    EXPECT_EQ(SetEmojiResponse::Parse(R"({"eUri":"http://h/e/","emoji":{"url":"wink.png"}})")->ImageURL,
              "http://h/e/wink.png");
}

} // namespace
} // namespace hv::test

namespace hv::test {
namespace {

TEST(ProfileRequests, EachBodyCarriesOnlyTheKeysItsArgumentsCallFor) {
    // An empty delegate will do, because the requests are only built here and no answer ever
    // arrives.
    const HTTPResponseDelegate none;
    // Empty arguments are not all treated alike. An empty player id or display name leaves its key
    // out, but an empty message is still sent as "mmsg":"", so a player can clear the message. The
    // second flag of CreateGetUserProfile brings no key of its own in these cases, while the first
    // adds "trellis" with the text "True".
    struct Case {
        std::shared_ptr<ProfileRequest> request;
        URIList key;
        const char* body;
    } cases[] = {
        {ProfileRequest::CreateGetUserProfile(none, false, true), URIList::USER_PROFILE, "{}"},
        {ProfileRequest::CreateGetUserProfile(none, true, false), URIList::USER_PROFILE, R"({"trellis":"True"})"},
        {ProfileRequest::CreateGetOtherUserProfile(none, ""), URIList::OTHER_USER_PROFILE, "{}"},
        {ProfileRequest::CreateGetOtherUserProfile(none, "42"), URIList::OTHER_USER_PROFILE, R"({"id":"42"})"},
        {ProfileRequest::SetUserProfile(none, "", ""), URIList::EDIT_USER_PROFILE, R"({"mmsg":""})"},
        {ProfileRequest::SetUserProfile(none, "hi", "Ann"), URIList::EDIT_USER_PROFILE,
         R"({"mmsg":"hi","userDetails":{"displayName":"Ann"}})"},
        {ProfileRequest::CreateRequestChooseAvatar(none, "1", "28"), URIList::CHOOSE_PROFILE_AVATAR,
         R"({"pn":"1","ipp":"28"})"},
        {ProfileRequest::CreateRequestChangeAvatar(none, "fox"), URIList::CHANGE_AVATAR_USER, R"({"avid":"fox"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(c.request->REQUEST_METHOD_KEY(), c.key);
        // Both sides are compared as parsed values, so spacing in the expected text does not
        // matter, but an extra or missing key fails.
        EXPECT_EQ(c.request->mCustomParameter, Json::Parse(c.body));
        EXPECT_EQ(c.request->mRequestType, RequestType::POST);
        // The count is the same for reading and for changing requests.
        EXPECT_EQ(c.request->RetryAttemptsCount(), 1);
    }
}

} // namespace
} // namespace hv::test
