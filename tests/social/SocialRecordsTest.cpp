// The friends and gifts answers as the screens read them, and the bodies of the requests they send.
#include "base/Json.h"
#include "net/AlertDialogInfo.h"
#include "social/friends/FriendsRequest.h"
#include "social/gifts/GiftingRequest.h"
#include "social/records/FriendInviteRequestResponse.h"
#include "social/records/FriendsGifting.h"
#include "social/records/FriendsList.h"
#include "social/records/FriendsUserConnectResponse.h"
#include "social/records/GiftItem.h"
#include "social/records/PlayingFriendGifting.h"
#include "social/records/RedeemGifting.h"
#include "social/records/SocialFriendsResponse.h"
#include "store/balance/BalanceInfo.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace hv::test {
namespace {

using Type = FriendsList::FriendListType;

// Reads friends and gift answers into records, then checks the request bodies that the same
// screens send. Friend rows and the header of the blocked players share one list, so this helper
// flattens it to text: a friend gives its name, and a row that is no friend gives its lType in
// brackets, which lets one comparison cover both content and order. The later tests build requests
// without sending them and compare body, key and queue behaviour.
std::vector<std::string> RowNames(const ListItems& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) {
        auto friendRow = std::dynamic_pointer_cast<FriendsList::Friend>(row);
        names.push_back(friendRow ? friendRow->Name : "[" + row->lType + "]");
    }
    return names;
}

TEST(FriendsListRecord, OnlineThenOfflineThenBlockedUnderOneHeader) {
    // The offline friends stand before the online ones in this text on purpose: the order of the
    // rows comes from the parser and not from the order of the keys.
    auto list = FriendsList::MyFriendsListParse(R"({
        "tfr": 4,
        "offlineFriends": [{"id": "3", "name": "Cara", "status": "OFFLINE"}],
        "onlineFriends": [{"id": "1", "name": "Ann", "status": "ONLINE", "inviteBtn": "true", "like": true},
                          {"name": "No id"}],
        "blockedFriends": [{"id": "9", "name": "Zed"}, {"id": "8", "name": "Yan"}],
        "currentUser": {"id": "0", "name": "Me"}})");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->TotalFriendRequest, 4);
    EXPECT_EQ(RowNames(*list->ListAvailableFriends),
              (std::vector<std::string>{"Ann", "No id", "Cara", "[BLOCKED FRIENDS]", "Zed", "Yan"}));
    auto ann = std::dynamic_pointer_cast<FriendsList::Friend>(list->ListAvailableFriends->front());
    // The flag inviteBtn is sent as text and like as a true boolean, and both are read as set.
    EXPECT_TRUE(ann->IsOnline() && ann->Enabled && ann->IsLiked);
    // Index 4 is the first blocked player: three friends take 0 to 2 and the header takes 3. Code
    // that goes through the list by index has to allow for that header.
    auto zed = std::dynamic_pointer_cast<FriendsList::Friend>((*list->ListAvailableFriends)[4]);
    EXPECT_EQ(zed->FriendType, Type::BLOCKED_FRIENDS);
    auto noId = std::dynamic_pointer_cast<FriendsList::Friend>((*list->ListAvailableFriends)[1]);
    EXPECT_EQ(noId->ID, "") << "a row without an id is still a row; actions on it send nothing";
    // The player's own entry is kept beside the list and does not show up among the rows compared
    // above.
    ASSERT_TRUE(list->CurrentUser);
    EXPECT_TRUE(list->CurrentUser->IsCurrentUser);

    auto none = FriendsList::MyFriendsListParse(R"({"onlineFriends": [{"name": "A"}], "blockedFriends": []})");
    EXPECT_EQ(RowNames(*none->ListAvailableFriends), std::vector<std::string>{"A"}) << "no header for no one";
}

TEST(FriendsListRecord, EmptyAnswersGiveNothingAndAMessageAloneGivesNoRows) {
    // An empty object counts as no answer here, just like text that cannot be read, so callers
    // must check for null.
    for (const char* text : {"", "{}", "[]", "not json"})
        EXPECT_FALSE(FriendsList::MyFriendsListParse(text)) << text;
    // The answer a guest gets has no friends but a message, a line of text and a button. It must
    // still give a record, or the screen would have nothing to show.
    auto list = FriendsList::MyFriendsListParse(R"({"msg": {"message": {"code": "7", "msg": ["Hi"]}},
        "msgs": ["Sign up to add friends"], "btns": [{"text": "Register", "cmd": "LOGIN"}]})");
    ASSERT_TRUE(list && list->msg && list->msg->message);
    // The list is there but empty, so it can be walked without a null check once the record itself
    // is known to exist.
    EXPECT_TRUE(list->ListAvailableFriends->empty());
    EXPECT_EQ(list->msg->message->Code, "7");
    EXPECT_EQ(list->GuestUserMessageFriendsTab, "Sign up to add friends");
    // The command is taken from the cmd of the button, not from its visible text "Register".
    EXPECT_EQ(list->CommandForGuestAndActivateLater, "LOGIN");
}

TEST(FriendsListRecord, AThousandFriendsAreAllRowsInOrder) {
    Json online = Json::MakeArray();
    for (int i = 0; i < 1000; ++i)
        online.Push(Json::MakeObject().SetText("id", std::to_string(i)).SetText("name", "P" + std::to_string(i)));
    auto list = FriendsList::MyFriendsListParse(Json::MakeObject().Set("onlineFriends", online).Dump());
    ASSERT_EQ(list->ListAvailableFriends->size(), 1000u);
    // Rows are numbered from 0, so the last of 1000 has index 999. With nobody blocked, no header
    // comes into the count.
    EXPECT_EQ(list->ListAvailableFriends->back()->index, 999);
}

TEST(FriendshipReplies, CodeReadsTheSameAsNumberOrTextAndOptionsStayAbsentWithoutTheirKey) {
    // The same code is given once as a number and once as text, and both reply types have to read
    // it alike.
    for (const char* text : {R"({"code": 200})", R"({"code": "200"})"}) {
        auto reply = FriendInviteRequestResponse::Parse(text);
        ASSERT_TRUE(reply) << text;
        EXPECT_TRUE(reply->Done()) << text;
        EXPECT_FALSE(reply->friendOptions) << text;
        EXPECT_EQ(FriendsUserConnectResponse::Parse(text)->Code, 200) << text;
    }
    // Another code still gives a record, only not a finished one, so a null check alone does not
    // tell whether the invite worked.
    EXPECT_FALSE(FriendInviteRequestResponse::Parse(R"({"code": "201"})")->Done());
    EXPECT_FALSE(FriendInviteRequestResponse::Parse("{}"));

    // This reply type takes an empty object and reports code 0, where the invite reply just above
    // gives nothing. The two cannot be swapped without changing the caller's checks.
    auto empty = FriendsUserConnectResponse::Parse("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Code, 0);
    EXPECT_FALSE(empty->FriendOptions);
    EXPECT_FALSE(FriendsUserConnectResponse::Parse(""));

    auto blocked = FriendInviteRequestResponse::Parse(
        R"({"code": "200", "friendOptions": [{"id": "unblock", "btnTxt": "UNBLOCK", "enabled": false}, {}]})");
    ASSERT_TRUE(blocked->friendOptions);
    // The empty object in the list still makes an option, so the positions match those in the
    // answer and a reader must expect options with unset texts.
    ASSERT_EQ(blocked->friendOptions->size(), 2u);
    EXPECT_EQ(*(*blocked->friendOptions)[0]->ID, "unblock");
    EXPECT_FALSE((*blocked->friendOptions)[0]->Enabled);
    EXPECT_FALSE((*blocked->friendOptions)[1]->Title) << "a missing text stays unset";
}

class GiftingRecords : public EngineTest {};

TEST_F(GiftingRecords, ListsAreAbsentWhenEmptyAndMsgWinsOverResponse) {
    // One answer mixes the cases: an empty list, a list with an element that is no object, numbers
    // given as text, and both places where a code can stand.
    auto reply = PlayingFriendGifting::Parse(R"({
        "pf": [],
        "rf": [{"id": "a", "name": "Ann", "giftId": 17, "giftValue": "500", "rewardText": "500 chips"}, "junk"],
        "tgr": "3", "rpdmsg": "You can send 1 more gift today",
        "msg": {"message": {"code": "0"}}, "response": {"message": {"code": "9"}},
        "status": {"disableBtn": true}, "chips": {"balance": "1200"}})");
    ASSERT_TRUE(reply);
    // An empty "pf" array gives a null list, so the screen has to check the pointer before it
    // counts rows.
    EXPECT_FALSE(reply->ListPlayingFriends);
    ASSERT_TRUE(reply->ListReceivedFriendGift);
    ASSERT_EQ(reply->ListReceivedFriendGift->size(), 1u) << "an element that is no row is left out";
    auto gift = std::dynamic_pointer_cast<FriendsGifting>(reply->ListReceivedFriendGift->front());
    // Both an id for the gift and a value above nothing are present here; the row further down has
    // a gift id but the value 0 and does not count as a gift.
    EXPECT_TRUE(gift->HasGift());
    EXPECT_EQ(gift->RewardTxt, "500 chips");
    EXPECT_EQ(reply->Code(), "0");
    EXPECT_EQ(reply->TotalGiftRecived, 3);
    // The flag sits inside the status block of the answer but is read into the reply itself.
    EXPECT_TRUE(reply->DisableBtn);
    ASSERT_TRUE(reply->Wallet);
    EXPECT_EQ(reply->Wallet->Balance, "1200");
    // With no "msg" block the code comes from "response". In the answer above both were present,
    // with "0" and "9", and "0" was taken.
    EXPECT_EQ(PlayingFriendGifting::Parse(R"({"response": {"message": {"code": "9"}}})")->Code(), "9");
    EXPECT_FALSE(PlayingFriendGifting::Parse("{}"));

    auto sendOnly = FriendsGifting::Parse(R"({"id": "b", "giftId": 5, "giftValue": 0})");
    EXPECT_FALSE(sendOnly->HasGift()) << "a gift worth nothing is a row to send to";

    // Here the code lies one level deeper, under status and then message, and Code() hides that
    // from the caller.
    auto sent = SocialFriendsResponse::Parse(R"({"status": {"message": {"code": "0"}, "disableBtn": true}})");
    EXPECT_EQ(sent->Code(), "0");
    EXPECT_TRUE(sent->disableBtn);
    // The collect answer carries the new balance together with its status, so both can be read
    // from one record.
    auto collected = RedeemGifting::Parse(R"({"chips": {"balance": "900"}, "status": {"message": {"code": "0"}}})");
    EXPECT_EQ(collected->Chips->Balance, "900");
    EXPECT_EQ(collected->Status->Code(), "0");
}

TEST_F(GiftingRecords, TheCatalogueJoinsItsBaseAddressAndDropsUnknownKinds) {
    // The base address and the two enable flags stand once at the top of the answer, yet the
    // checks below read them from the single items.
    auto list = GiftItemList::Parse(R"({"url": "http://h/gifts", "enableVirGift": true, "enableSysGift": false,
        "giftItem": [{"giftItemId": "1", "giftType": "SYSTEM", "img": "rose.svg", "deditFundType": "CHIPS"},
                     {"giftItemId": "2", "giftType": "VIRTUAL", "debitValue": "50"},
                     {"giftItemId": "3", "giftType": "OTHER"}]})");
    ASSERT_TRUE(list && list->Items);
    // Three items go in and the one of type OTHER is dropped, which makes it valid to read index 1
    // as the virtual gift.
    ASSERT_EQ(list->Items->size(), 2u);
    auto rose = std::dynamic_pointer_cast<GiftItem>(list->Items->at(0));
    auto cake = std::dynamic_pointer_cast<GiftItem>(list->Items->at(1));
    EXPECT_EQ(rose->ImageURL, "http://h/giftsrose.svg") << "joined as it stands, with no slash added";
    // The value is read from the key deditFundType, spelled exactly so in the answer.
    EXPECT_EQ(rose->DebitFundType, "CHIPS");
    // The item takes the list's enableSysGift, so a reader needs only the item to know whether its
    // kind is switched on.
    EXPECT_FALSE(rose->EnableSystemGift);
    EXPECT_EQ(cake->Type, GiftType::VIRTUAL);
    EXPECT_TRUE(cake->EnableVirGift);
    EXPECT_EQ(cake->ImageURL, "http://h/gifts") << "no picture name leaves the bare base";
    // A missing giftItem key leaves the list null while the record itself exists.
    EXPECT_FALSE(GiftItemList::Parse(R"({"url": "x"})")->Items);
}

TEST(SocialRequests, BodiesCarryExactlyTheirKeysAsText) {
    // The table covers what empty arguments do: an empty page leaves "cp" out, an empty catalogue
    // id leaves "giftItemId" out, and two empty arguments give a body with no keys. Numbers and
    // flags become text, so a page size of 20 is sent as "20" and a block flag as "true" or
    // "false".
    struct Case {
        const char* what;
        std::shared_ptr<HTTPRequest> request;
        const char* body;
        URIList key;
    } cases[] = {
        {"invite list, page 2", FriendsRequest::GetFriendsListToInvite({}, "2", "15", ""), R"({"cp":"2","ipp":"15"})",
         URIList::GET_INVITE_FRIENDS},
        {"invite list, no page", FriendsRequest::GetFriendsListToInvite({}, "", "15", ""), R"({"ipp":"15"})",
         URIList::GET_INVITE_FRIENDS},
        {"refuse and block", FriendsRequest::RejectFriendInvite("p1", {}, true), R"({"playerId":"p1","block":"true"})",
         URIList::REJECT_FRIEND},
        {"unfriend", FriendsRequest::CreateDisConnectRequest("p1", {}, false), R"({"playerId":"p1","block":"false"})",
         URIList::DISCONNECT_USER},
        {"emoji page", FriendsRequest::CreateGetEmojisRequest(20, 1, {}), R"({"ipp":"20","pn":"1"})",
         URIList::GET_EMOJIS},
        {"gift from a row", GiftingRequest::CreateSendGiftRequest({}, "p2", ""), R"({"receiverId":"p2"})",
         URIList::SEND_GIFT},
        {"gift from the catalogue", GiftingRequest::CreateSendGiftRequest({}, "p2", "7"),
         R"({"receiverId":"p2","giftItemId":"7"})", URIList::SEND_GIFT},
        {"whole catalogue", GiftingRequest::CreateGetGiftListRequest({}, "", ""), "{}", URIList::GET_GIFT_LIST},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.request) << c.what;
        // Comparing parsed values also checks the type: a number 20 in place of the text "20"
        // would not be equal.
        EXPECT_EQ(c.request->mCustomParameter, Json::Parse(c.body)) << c.what;
        EXPECT_EQ(c.request->REQUEST_METHOD_KEY(), c.key) << c.what;
        EXPECT_EQ(c.request->mRequestType, RequestType::POST) << c.what;
    }
    // Without a player id no request is made at all, so callers have to expect null and must not
    // send it blindly.
    EXPECT_FALSE(FriendsRequest::AcceptFriendInvite("", {}));
    EXPECT_FALSE(FriendsRequest::CreateConnectRequest("", {}));
    EXPECT_FALSE(FriendsRequest::RejectFriendInvite("", {}, true));
    EXPECT_FALSE(FriendsRequest::CreateDisConnectRequest("", {}, false));
    EXPECT_TRUE(GiftingRequest::CreateSendGiftRequest({}, "p2", "")->HasFlag(RequestPropertyKey::PARALLEL));
}

TEST(SocialRequests, CollectingNamesEachGiftByIdWithItsSenderInOrder) {
    auto first = std::make_shared<FriendsGifting>(), second = std::make_shared<FriendsGifting>();
    // The sender's id and the gift's id are separate fields, and both are needed to name a gift in
    // the body.
    first->GiftId = 17, first->Id = "a";
    second->GiftId = 18, second->Id = "b";
    auto request = GiftingRequest::CreateRedeemGiftRequest({}, ListItems{first, second}, true);
    // This flag is sent as "True" with a capital letter, unlike the block flag of the friends
    // requests, which is in lower case.
    EXPECT_EQ(request->mCustomParameter["resendGift"].Text(), "True");
    const Json ids = request->mCustomParameter["giftId"];
    // The gifts form one object with the gift id as key and the sender as value: 17 from "a" and
    // 18 from "b" give {"17":"a","18":"b"}. The keys keep the order of the rows passed in.
    EXPECT_EQ(ids.Keys(), (std::vector<std::string>{"17", "18"}));
    EXPECT_TRUE(ids["17"].IsString());
    EXPECT_EQ(ids["18"].Text(), "b");
}

TEST(SocialRequests, OnlyARequestWithTheSameBodyTakesTheQueuedOnesPlace) {
    // The three requests are of the same kind and differ only in the player, so the body alone has
    // to decide which one may replace which.
    auto acceptA = FriendsRequest::AcceptFriendInvite("a", {});
    auto acceptB = FriendsRequest::AcceptFriendInvite("b", {});
    auto acceptAAgain = FriendsRequest::AcceptFriendInvite("a", {});
    EXPECT_FALSE(acceptB->Supersedes(*acceptA)) << "another player's change is kept";
    EXPECT_TRUE(acceptAAgain->Supersedes(*acceptA));
    // The same rule holds for collecting: a request that names no gift and one that names gift 3
    // from "b" differ in their bodies, so the later one must not push out the earlier one.
    auto collectA = GiftingRequest::CreateRedeemGiftRequest({}, ListItems{}, false);
    auto gift = std::make_shared<FriendsGifting>();
    gift->GiftId = 3, gift->Id = "b";
    EXPECT_FALSE(GiftingRequest::CreateRedeemGiftRequest({}, ListItems{gift}, false)->Supersedes(*collectA));
}

} // namespace
} // namespace hv::test
