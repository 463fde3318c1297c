#include "base/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace hv {
namespace {

TEST(Json, MissingMembersChainAndReadAsEmpty) {
    Json root = Json::Parse(R"({"a":{"b":1}})");
    Json missing = root["x"]["y"][3]["z"];
    EXPECT_TRUE(missing.IsAbsent());
    EXPECT_FALSE(missing.IsPresent());
    EXPECT_EQ(missing.Text(), "");
    EXPECT_EQ(missing.Int(), 0);
    EXPECT_FALSE(missing.Bool());
    EXPECT_EQ(missing.Count(), 0u);
    EXPECT_FALSE(missing.OptionalText().has_value());
    EXPECT_EQ(root[-1].GetKind(), Json::Kind::Absent);
    EXPECT_EQ(root["a"]["b"].Int(), 1);
}

TEST(Json, NullIsPresentKeyButNotPresentValue) {
    Json root = Json::Parse(R"({"n":null,"e":""})");
    EXPECT_TRUE(root.Has("n"));
    EXPECT_FALSE(root["n"].IsPresent());
    EXPECT_TRUE(root["n"].IsNull());
    EXPECT_EQ(root["n"].Text(), "null");
    EXPECT_FALSE(root["n"].OptionalText().has_value());
    EXPECT_EQ(root["e"].OptionalText(), std::optional<std::string>(""));
    EXPECT_FALSE(root.Has("missing"));
}

struct ScalarCase {
    const char* json;
    std::string text;
    int64_t integer;
    double number;
    bool boolean;
};

TEST(Json, ScalarsConvertBothWays) {
    const ScalarCase cases[] = {
        {R"("5")", "5", 5, 5, true},
        {R"(" 42 ")", " 42 ", 42, 42, true},
        {R"("abc")", "abc", 0, 0, true},
        {R"("")", "", 0, 0, false},
        {R"("FALSE")", "FALSE", 0, 0, false},
        {R"("0")", "0", 0, 0, true},
        {R"("2.75")", "2.75", 2, 2.75, true},
        {R"("-9.5")", "-9.5", -9, -9.5, true},
        {"5", "5", 5, 5, true},
        {"0", "0", 0, 0, false},
        {"1.50", "1.50", 1, 1.5, true},
        {"-3.9", "-3.9", -3, -3.9, true},
        {"1e300", "1e300", INT64_MAX, 1e300, true},
        {"9223372036854775807", "9223372036854775807", INT64_MAX, 9223372036854775807.0, true},
        {"18446744073709551615", "18446744073709551615", INT64_MAX, 18446744073709551615.0, true},
        {"true", "true", 1, 1, true},
        {"false", "false", 0, 0, false},
        {"null", "null", 0, 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        Json node = Json::Parse(std::string(R"({"v":)") + c.json + "}")["v"];
        EXPECT_EQ(node.Text(), c.text);
        EXPECT_EQ(node.Int(), c.integer);
        EXPECT_DOUBLE_EQ(node.Number(), c.number);
        EXPECT_EQ(node.Bool(), c.boolean);
    }
}

TEST(Json, ContainersReadAsTheirPrintedJson) {
    Json root = Json::Parse(R"({ "list" : [1, "a", {"k" : true}] })");
    EXPECT_EQ(root["list"].Text(), R"([1,"a",{"k":true}])");
    EXPECT_EQ(Json::Parse(root["list"].Text())[2]["k"].Bool(), true);
    EXPECT_EQ(root["list"].Int(), 0);
}

TEST(Json, StrictBoolAcceptsOnlyTrueAndFalse) {
    EXPECT_TRUE(Json::FromText("True").StrictBool());
    EXPECT_FALSE(Json::FromText("false").StrictBool());
    EXPECT_TRUE(Json::FromBool(true).StrictBool());
    EXPECT_THROW((void)Json::FromText("1").StrictBool(), JsonError);
    EXPECT_THROW((void)Json::FromText("").StrictBool(), JsonError);
    EXPECT_THROW((void)Json().StrictBool(), JsonError);
    EXPECT_THROW((void)Json::FromInt(1).StrictBool(), JsonError);
}

TEST(Json, ObjectsKeepInsertionOrderAndReplaceInPlace) {
    Json object = Json::MakeObject();
    object.SetText("z", "1").SetText("a", "2").SetText("m", "3");
    object.SetText("z", "4");
    EXPECT_EQ(object.Keys(), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(object.Dump(), R"({"z":"4","a":"2","m":"3"})");
    EXPECT_TRUE(object.Remove("a"));
    EXPECT_FALSE(object.Remove("a"));
    EXPECT_EQ(object["m"].Text(), "3");
    object.SetText("a", "5");
    EXPECT_EQ(object.Dump(), R"({"z":"4","m":"3","a":"5"})");
    EXPECT_EQ(object[1].Text(), "3");
}

TEST(Json, ParsedDuplicateKeysKeepTheFirstPlaceAndTheLastValue) {
    Json root = Json::Parse(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(root.Dump(), R"({"a":3,"b":2})");
}

TEST(Json, ParseUniqueKeysRefusesAKeyRepeatedAtAnyDepth) {
    for (const char* text : {R"({"type":"extension","type":"login"})", R"({"a":{"b":1,"b":1}})",
                             R"({"a":[{"x":{},"x":[]}]})", R"({"o":{},"o":{}})"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Json::Parse(text).IsObject());
        EXPECT_TRUE(Json::ParseUniqueKeys(text).IsAbsent());
    }
    EXPECT_EQ(Json::ParseUniqueKeys(R"({"a":{"k":1},"b":{"k":2},"c":[{"k":3},{"k":4}]})").Dump(),
              R"({"a":{"k":1},"b":{"k":2},"c":[{"k":3},{"k":4}]})")
        << "the same key in sibling objects is no repetition";
}

TEST(Json, CopiesShareTheNodeAndCloneDoesNot) {
    Json payload = Json::MakeObject();
    Json kept = payload;
    Json child = Json::MakeArray();
    payload.Set("list", child);
    child.PushText("x");
    EXPECT_EQ(kept["list"][0].Text(), "x");

    Json copy = payload.Clone();
    child.PushText("y");
    EXPECT_EQ(copy["list"].Count(), 1u);
    EXPECT_EQ(payload["list"].Count(), 2u);
    EXPECT_TRUE(copy != payload);
    copy["list"].PushText("y");
    EXPECT_TRUE(copy == payload);
}

TEST(Json, WritersOnAbsentDoNothingAndRetypeOtherNodes) {
    Json absent;
    absent.SetText("a", "b").PushText("c");
    EXPECT_TRUE(absent.IsAbsent());

    Json text = Json::FromText("x");
    text.SetText("k", "v");
    EXPECT_EQ(text.Dump(), R"({"k":"v"})");
    text.PushText("e");
    EXPECT_EQ(text.Dump(), R"(["e"])");

    Json object = Json::MakeObject();
    object.Set("gone", Json());
    EXPECT_EQ(object.Dump(), R"({"gone":null})");
}

TEST(Json, DumpEscapesOnlyWhatItMust) {
    Json object = Json::MakeObject();
    object.SetText("s", "q\" b\\ \b\t\n\f\r \x01 / caf\xC3\xA9 \xF0\x9F\x8E\xB0");
    EXPECT_EQ(object.Dump(), "{\"s\":\"q\\\" b\\\\ \\b\\t\\n\\f\\r \\u0001 / caf\xC3\xA9 \xF0\x9F\x8E\xB0\"}");
    EXPECT_EQ(Json::Parse(object.Dump())["s"].Text(), object["s"].Text());
}

TEST(Json, MalformedUtf8IsRepairedOnOutput) {
    Json object = Json::MakeObject();
    object.SetText("s", "a\xFF"
                        "b\xC3");
    EXPECT_EQ(object.Dump(), "{\"s\":\"a\xEF\xBF\xBD"
                             "b\xEF\xBF\xBD\"}");
    EXPECT_TRUE(Json::Parse(object.Dump()).IsObject());
}

TEST(Json, MalformedTextGivesAbsentOrThrows) {
    const char* bad[] = {"",    "{",    "{\"a\":}", "[1,]",          "{'a':1}",
                         "nul", "{} x", "\"\xFF\"", "[\"a\" \"b\"]", "{\"a\" 1}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Json::Parse(text).IsAbsent());
        EXPECT_THROW(Json::ParseOrThrow(text), JsonError);
    }
    EXPECT_EQ(Json::ParseOrThrow(" [1] ").Count(), 1u);
}

TEST(Json, DepthIsBounded) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth)).IsArray());
    EXPECT_TRUE(Json::Parse(nested(Json::kMaxDepth + 1)).IsAbsent());
    EXPECT_TRUE(Json::Parse(std::string(100000, '[')).IsAbsent());
}

TEST(Json, NodeInsideItselfDoesNotHang) {
    Json array = Json::MakeArray();
    array.Push(array);
    EXPECT_FALSE(array.Dump().empty());
    EXPECT_TRUE(array.Clone().IsArray());
    EXPECT_TRUE(array == array);
    array.SetText("k", "v"); // retyping drops the elements and so breaks the cycle
}

TEST(Json, NumbersPrintShortestAndNonFiniteAsNull) {
    EXPECT_EQ(Json::FromNumber(0.1).Text(), "0.1");
    EXPECT_EQ(Json::FromNumber(5.0).Text(), "5");
    EXPECT_EQ(Json::FromInt(-12).Dump(), "-12");
    Json array = Json::MakeArray();
    array.Push(Json::FromNumber(std::numeric_limits<double>::infinity()));
    array.Push(Json::FromNumber(std::nan("")));
    EXPECT_EQ(array.Dump(), "[null,null]");
    EXPECT_TRUE(Json::FromNumber(2) == Json::FromInt(2));
}

TEST(Json, EqualityIgnoresMemberOrder) {
    EXPECT_TRUE(Json::Parse(R"({"a":1,"b":[1,2]})") == Json::Parse(R"({"b":[1,2],"a":1})"));
    EXPECT_FALSE(Json::Parse(R"({"a":1})") == Json::Parse(R"({"a":"1"})"));
    EXPECT_FALSE(Json::Parse("[1,2]") == Json::Parse("[2,1]"));
    EXPECT_TRUE(Json() == Json());
    EXPECT_FALSE(Json() == Json::MakeNull());
}

} // namespace
} // namespace hv
