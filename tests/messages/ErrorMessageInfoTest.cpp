/*
 * Pins down how the JSON error records read their input: a part that is present becomes a value, a
 * part that is absent tests false, and text with no content gives no record at all. Each test
 * hands literal JSON to the static reading functions and inspects the result, so the tests share
 * no state and can run in any order.
 */
#include "messages/ErrorMessageInfo.h"
#include "messages/ErrorInfo.h"
#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(ErrorMessageInfoTest, ReadsTheBlockWithItsOneActionAndItsLines) {
    auto info = ErrorMessageInfo::Parse(
        R"({"code":"1002","value":"x","ref_id":"r9","title":"T","actions":{"button":"OK","value":{"msgs":"m"}},
            "message":{"msg":["a","b"]}})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Code, "1002");
    EXPECT_EQ(info->Value, "x");
    EXPECT_EQ(info->Ref_id, "r9");
    EXPECT_EQ(info->Title, "T");
    ASSERT_TRUE(info->Actions);
    EXPECT_EQ(info->Actions->Button, "OK");
    EXPECT_EQ(info->Actions->Command, "") << "an absent command reads as empty, not nothing";
    ASSERT_TRUE(info->Actions->Value);
    EXPECT_EQ(info->Actions->Value->Msgs, "m");
    EXPECT_EQ(info->Message, (std::vector<std::string>{"a", "b"}));
}

TEST(ErrorMessageInfoTest, AbsentPartsReadAsNothing) {
    struct Case {
        const char* json;
        bool hasLines;
        bool hasAction;
        bool hasActionValue;
    };
    // The line between absent and empty differs by part. An empty "msg" list still counts as
    // lines, while an empty "actions" or an empty action "value" counts as nothing; a lone
    // "command" is enough to make an action.
    const Case cases[] = {
        {R"({"code":"1"})", false, false, false},
        {R"({"code":"1","message":{"other":1}})", false, false, false},
        {R"({"code":"1","message":{"msg":[]}})", true, false, false},
        {R"({"code":"1","actions":{}})", false, false, false},
        {R"({"code":"1","actions":{"command":"LOGIN"}})", false, true, false},
        {R"({"code":"1","actions":{"command":"LOGIN","value":{}}})", false, true, false},
    };
    for (auto& c : cases) {
        auto info = ErrorMessageInfo::Parse(c.json);
        ASSERT_TRUE(info) << c.json;
        EXPECT_EQ(info->Message.has_value(), c.hasLines) << c.json;
        EXPECT_EQ(bool(info->Actions), c.hasAction) << c.json;
        // The check of Actions comes first because rows without an action have nothing to look
        // into.
        EXPECT_EQ(info->Actions && info->Actions->Value, c.hasActionValue) << c.json;
        EXPECT_FALSE(info->Title) << c.json;
    }
    for (auto empty : {"", "{}", "not json", "[]"})
        EXPECT_FALSE(ErrorMessageInfo::Parse(empty)) << empty;
}

TEST(ErrorMessageInfoTest, TheOtherRecordsOfTheFamily) {
    auto error = ErrorMessage::Parse(R"({"type":"error","msg":{"code":"1001","value":"down"}})");
    ASSERT_TRUE(error && error->msg);
    EXPECT_EQ(error->type, "error");
    EXPECT_EQ(error->msg->Code, "1001");
    EXPECT_TRUE(ErrorMsg::Parse(R"({"type":"x"})"));
    EXPECT_FALSE(ErrorMsg::Parse(R"({"type":"x"})")->msg);

    // Despite its name, ToJson goes from text to record here, like Parse in the other types.
    auto info = ErrorInfo::ToJson(R"({"type":"t","msg":"m"})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->msg, "m");
    EXPECT_FALSE(ErrorInfo::ToJson("{}"));

    // This record takes the code and the value but leaves Title unset even when the text has a
    // "title".
    auto bare = ErrorMsgInfo::Parse(R"({"code":"7","value":"v","title":"ignored"})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Value, "v");
    EXPECT_FALSE(bare->Title);
}

} // namespace
} // namespace hv
