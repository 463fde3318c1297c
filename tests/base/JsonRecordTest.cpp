// Declared answer records: lenient reads, amounts kept exact, presence told apart, nested records and lists read
// from the nodes themselves.
#include "base/JsonRecord.h"
#include <gtest/gtest.h>

namespace hv {
namespace {

struct Wallet {
    Decimal Balance;
    std::string Currency;
    static void Describe(JsonFields<Wallet>& f) {
        f.Field("balance", &Wallet::Balance).Field("currency", &Wallet::Currency);
    }
};

struct Filled {
    static constexpr bool kNeedsMembers = true; // an empty object means nothing here
    std::string Name;
    static void Describe(JsonFields<Filled>& f) { f.Field("name", &Filled::Name); }
};

struct Row {
    std::string Name;
    int Rank = 0;
    static void Describe(JsonFields<Row>& f) { f.Field("name", &Row::Name).Field("rank", &Row::Rank); }
};

struct Answer {
    std::string Status;
    int64_t Level = -1; // overwritten even when missing: a read record holds what the answer says
    double Ratio = 0;
    bool Vip = false;
    bool HasTimer = false;
    std::optional<std::string> Note;
    Decimal Chips;
    Wallet Inline;
    std::shared_ptr<Wallet> Nested;
    std::vector<std::shared_ptr<Row>> Rows;
    std::vector<std::string> Tags;
    int Derived = 0;
    static void Describe(JsonFields<Answer>& f) {
        f.Field("status", &Answer::Status).Field("level", &Answer::Level).Field("ratio", &Answer::Ratio);
        f.Field("vip", &Answer::Vip).Present("timer", &Answer::HasTimer).Field("note", &Answer::Note);
        f.Field("chips", &Answer::Chips).Field("inline", &Answer::Inline).Field("wallet", &Answer::Nested);
        f.Field("rows", &Answer::Rows).Field("tags", &Answer::Tags);
        f.Custom([](const Json& node, Answer& out) { out.Derived = static_cast<int>(node["rows"].Count()) * 10; });
    }
};

TEST(JsonRecordTest, ReadsEveryKindOfMemberByTheLenientRules) {
    auto a = ParseRecord<Answer>(R"({"status": 7, "level": "12", "ratio": "0.5", "vip": "true", "timer": 0,
        "note": null, "chips": "12345678901234567890.05", "inline": {"balance": 3, "currency": "CHIPS"},
        "wallet": {"balance": "0.10"}, "rows": [{"name": "a", "rank": "2"}, 5, null, {"name": "b"}],
        "tags": ["x", 1, true]})");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Status, "7");
    EXPECT_EQ(a->Level, 12);
    EXPECT_DOUBLE_EQ(a->Ratio, 0.5);
    EXPECT_TRUE(a->Vip);
    EXPECT_TRUE(a->HasTimer) << "zero is present";
    EXPECT_FALSE(a->Note) << "null is not present";
    EXPECT_EQ(a->Chips.ToString(), "12345678901234567890.05") << "an amount is exact, never through a double";
    EXPECT_EQ(a->Inline.Balance, Decimal(3));
    EXPECT_EQ(a->Inline.Currency, "CHIPS");
    ASSERT_TRUE(a->Nested);
    EXPECT_EQ(a->Nested->Balance.ToString(), "0.10");
    ASSERT_EQ(a->Rows.size(), 2u) << "elements that are not objects give no row";
    EXPECT_EQ(a->Rows[0]->Rank, 2);
    EXPECT_EQ(a->Rows[1]->Name, "b");
    EXPECT_EQ(a->Tags, (std::vector<std::string>{"x", "1", "true"}));
    EXPECT_EQ(a->Derived, 40);
}

TEST(JsonRecordTest, MissingMembersReadEmptyAndNonObjectsGiveNoRecord) {
    auto a = ParseRecord<Answer>(R"({"wallet": "0.10", "rows": {"name": "not a list"}})");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Status, "");
    EXPECT_EQ(a->Level, 0);
    EXPECT_FALSE(a->Vip);
    EXPECT_FALSE(a->HasTimer);
    EXPECT_TRUE(a->Chips.IsZero());
    EXPECT_FALSE(a->Nested) << "a nested record comes only from an object";
    EXPECT_TRUE(a->Rows.empty());
    for (const char* text : {"", "[1, 2]", "\"text\"", "{broken", "null"})
        EXPECT_FALSE(ParseRecord<Answer>(text)) << text;
    EXPECT_EQ(ReadRecord<Row>(Json::Parse("[1]")).Name, "") << "read from a non-object, a record is empty";
    EXPECT_TRUE(ParseRecord<Row>("{}"));
    EXPECT_FALSE(ParseRecord<Filled>("{}")) << "a record that needs members";
    EXPECT_TRUE(ParseRecord<Filled>(R"({"other": 1})"));
}

} // namespace
} // namespace hv
