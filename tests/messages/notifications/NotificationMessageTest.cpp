/*
 * Checks how a notification's JSON text is turned into a message, and its detail into content
 * blocks. Parse answers with an empty result when there is nothing usable; otherwise the message
 * carries its type, template, priority, content and, for implicit ones, a bus key with a payload.
 * Parsing is not free of side effects: a count message also updates the shared bubble counts.
 */
#include "messages/notifications/NotificationCountData.h"
#include "messages/notifications/NotificationFixture.h"
#include "messages/notifications/RewardInfoData.h"

namespace hv::test {
namespace {

using NotificationMessageTest = NotificationTest;

// Each case breaks one requirement: valid JSON, a filled notif object, the key inside it, a
// configured key, and a template for the view type.
TEST_F(NotificationMessageTest, TextsWithoutAUsableNotifOrAKnownKeyParseToNothing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty text"},
        {"not json", "not JSON"},
        {R"({"notif":{}})", "empty notif"},
        {R"({"key":"LOBBY_UPDATE"})", "no notif"},
        {Text("NO_SUCH_KEY", 1), "implicit with an unconfigured key"},
        {Text("NO_SUCH_KEY", 0), "explicit with an unconfigured key"},
        {R"({"notif":{"key":"LOBBY_UPDATE","typ":0,"vtyp":"T9"}})", "a view type without a template"},
    };
    for (const auto& [text, why] : cases)
        EXPECT_FALSE(NotificationMessage::Parse(text)) << why;
}

TEST_F(NotificationMessageTest, AnExplicitMessageTakesItsTemplateAndDefaults) {
    auto message = NotificationMessage::Parse(News("Hello"));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->notifType, NotificationType::Explicit);
    EXPECT_EQ(message->popupAsset, "notifications/LobbyUpdatePopup");
    EXPECT_EQ(message->uuid, "u-1") << "read beside notif";
    EXPECT_EQ(message->priority, 1);
    // The text does not need to mention auth or cnt: a session is then required and the count is
    // zero.
    EXPECT_TRUE(message->isAuthRequired);
    EXPECT_EQ(message->count, 0);
    ASSERT_TRUE(message->detail && message->detail->conts);
    const auto& block = *message->detail->conts->front();
    ASSERT_TRUE(block.btnList);
    EXPECT_EQ(block.btnList->front()->cmd, "CLOSE");
    EXPECT_EQ(block.btnList->front()->content["vid"].Text(), "LOBBY");

    // The back end sends its numbers and flags as texts.
    auto texts = NotificationMessage::Parse(
        R"({"notif":{"key":"LOBBY_UPDATE","typ":"0","vtyp":"T1","priority":"4","cnt":"2","auth":"false"}})");
    // Texts must be read by their meaning: "0" is the explicit type and "false" is false, although
    // neither is an empty text.
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->notifType, NotificationType::Explicit);
    EXPECT_EQ(texts->priority, 4);
    EXPECT_EQ(texts->count, 2);
    EXPECT_FALSE(texts->isAuthRequired);

    // A missing type is not a parse failure. The message exists with type None, and it is the
    // manager that drops it.
    auto untyped = NotificationMessage::Parse(R"({"notif":{"key":"LOBBY_UPDATE","vtyp":"T1"}})");
    ASSERT_TRUE(untyped);
    EXPECT_EQ(untyped->notifType, NotificationType::None) << "no typ: neither shown nor queued later";
}

// Payloads come in three forms: the plain JSON node, a level record chosen for its key, and a
// record built from a class name.
TEST_F(NotificationMessageTest, ImplicitMessagesCarryTheirBusKeyAndPayload) {
    auto raw = NotificationMessage::Parse(Text("TOURNAMENT_END", 1, R"("data":{"lvl":"7"})"));
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->broadCastKey, BroadcastKeys::TournamentEnd);
    ASSERT_TRUE(raw->data.Get<Json>()) << "no class name: the data node itself";
    EXPECT_EQ((*raw->data.Get<Json>())["lvl"].Text(), "7");

    auto level = NotificationMessage::Parse(Text("LEVEL_UP", 1, R"("data":{"lvl":"7","lvlp":"45"})"));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->broadCastKey, BroadcastKeys::LevelXp);
    auto payload = level->data.As<LevelupData>();
    ASSERT_TRUE(payload) << "the level bar takes a level-up record";
    EXPECT_EQ(payload->lvlp, "45");

    // The text says typ 0, yet the message comes out implicit. The conversion has to come before
    // the template is required, or the balance would be refused.
    auto converted =
        NotificationMessage::Parse(R"({"notif":{"key":"CHIP_BALANCE","typ":0,"vtyp":"T1","data":{"balance":"500"}}})");
    ASSERT_TRUE(converted) << "converted to implicit although no template is configured";
    EXPECT_EQ(converted->notifType, NotificationType::Implicit);
    EXPECT_EQ(converted->broadCastKey, BroadcastKeys::ChipBalance);

    auto counted = NotificationMessage::Parse(Text("GIFT_COUNT", 1, R"("data":{"count":3})"));
    ASSERT_TRUE(counted);
    auto record = counted->data.As<NotificationCountData>();
    ASSERT_TRUE(record) << "built by class name";
    EXPECT_EQ(record->Count, 3);
    // Parsing alone wrote this count, filed under "Gifting" and not under the text's key.
    EXPECT_EQ(UserProperty::NotificationBubbleCountList->at("Gifting"), 3);
}

TEST_F(NotificationMessageTest, ContentBlocksKeepOnlyWhatTheyHold) {
    // A title may be a plain text as well as an array: "One" becomes a list with one entry. The
    // trailing 7 stands in for a block that is no object.
    auto detail = NotificationDetail::Parse(Json::Parse(
        R"({"title":[],"cont":[{"title":"One","btn":[null,null],"img":[{"name":"a.png"}],"dur":2.5}, 7]})"));
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->titleList) << "an empty title array sets nothing";
    ASSERT_TRUE(detail->conts);
    ASSERT_EQ(detail->conts->size(), 1u) << "a block that is not an object is skipped";
    const auto& block = *detail->conts->front();
    ASSERT_TRUE(block.title);
    EXPECT_EQ(*block.title, std::vector<std::string>{"One"});
    EXPECT_FALSE(block.btnList) << "only nulls: no list";
    ASSERT_TRUE(block.imgList);
    EXPECT_EQ(block.imgList->front()->name, "a.png");
    EXPECT_FLOAT_EQ(block.dur, 2.5f);
    // An empty object gives no detail at all, so callers test the detail before reading it.
    EXPECT_FALSE(NotificationDetail::Parse(Json::Parse("{}")));
}

} // namespace
} // namespace hv::test
