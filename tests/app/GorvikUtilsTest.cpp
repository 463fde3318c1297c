// The toolbox: short amount forms (with the rounded quotient deciding), name cutting, query strings that values
// cannot break, mail links, colours, the remembered sign-in's expiry, files written aside, XML records, and the
// closed tables of objects by name.
#include "app/core/GorvikUtils.h"
#include "AppFixture.h"
#include "app/core/AppNeighbours.h"
#include "app/core/PlayerPrefs.h"
#include "engine/Texts.h"
#include <filesystem>
#include <fstream>

namespace hv {
namespace {

namespace fs = std::filesystem;
using GorvikUtilsTest = test::AppTest;

TEST_F(GorvikUtilsTest, ShortAmountForms) {
    // The quotient is rounded to two places first, and decimals are dropped only when that result
    // is whole. 1999999 gives 1.999999, which rounds to 2.00 and shows as "2M", while 2500 gives
    // 2.5 and keeps both digits as "2.50K". Zero and negative amounts both show as "0".
    const std::pair<double, const char*> doubles[] = {
        {999, "999"},    {1000, "1K"},    {1234, "1.23K"}, {2500, "2.50K"}, {1500000, "1.50M"},
        {3000000, "3M"}, {1999999, "2M"}, {0, "0"},        {-5, "0"},       {2.5e9, "2.50B"}};
    for (auto [value, expected] : doubles)
        EXPECT_EQ(GorvikUtils::ConvertLargeNumberToMetrics(value), expected) << value;

    // The text form cuts the quotient instead of rounding it: "1999" gives "1K" where the number
    // form would round up to "2K". Text that is not a whole number of zero or more, such as
    // "12.5", "-4" or nothing at all, reads as "0".
    const std::pair<const char*, const char*> wholeTexts[] = {
        {"1999", "1K"}, {"1500", "1K"}, {"2999999", "2M"}, {"999", "999"}, {"12.5", "0"}, {"-4", "0"}, {"", "0"}};
    for (auto [text, expected] : wholeTexts)
        EXPECT_EQ(GorvikUtils::ConvertLargeNumberToMetrics(std::string_view(text)), expected) << text;

    // The decimal form rounds as the number form does, so "1999999" is "2M" again. Below a
    // thousand it keeps a fraction at two places ("12.5" becomes "12.50") and, unlike the other
    // two forms, lets a negative amount through.
    const std::pair<const char*, const char*> decimalTexts[] = {
        {"1999999", "2M"}, {"1234.5", "1.23K"}, {"12.5", "12.50"}, {"-12", "-12"}, {"pots", "0"}};
    for (auto [text, expected] : decimalTexts)
        EXPECT_EQ(GorvikUtils::ConvertLargeNumberToMetricsDecimal(text), expected) << text;

    // The half is rounded up. Rounding to the nearest even number would give 1,234 here.
    EXPECT_EQ(GorvikUtils::ConvertWesternFormat(1234.5), "1,235");
    EXPECT_EQ(GorvikUtils::ConvertWesternFormat(std::string_view("1234567")), "1,234,567");
    EXPECT_EQ(GorvikUtils::ConvertWesternFormat(std::string_view("lots")), "0");
    EXPECT_EQ(GorvikUtils::ConvertWesternWithTwodigitDecimal(5), "5.00");
}

TEST_F(GorvikUtilsTest, NamesAreCutToFit) {
    EXPECT_EQ(GorvikUtils::WrapText("", 5), "");
    // A limit of 0 does not empty the name: it cuts as a limit of 7 does, to six characters and
    // the dots.
    EXPECT_EQ(GorvikUtils::WrapText("Alessandra", 0), "Alessa..");
    EXPECT_EQ(GorvikUtils::WrapText("Twelve chars", 13), "Twelve chars");
    // A cut name keeps one character less than the limit before the dots, here six of seven.
    EXPECT_EQ(GorvikUtils::WrapText("Twelve chars", 7), "Twelve..");
    // The limit counts characters, not bytes: seven are kept, the space included. The accented
    // letter takes two bytes in UTF-8, so a count of seven bytes would lose that space.
    EXPECT_EQ(GorvikUtils::WrapText("Nicolò Ferré", 8), "Nicolò ..");
    EXPECT_EQ(GorvikUtils::Truncate("Halvern", 3), "Hal");
    EXPECT_EQ(GorvikUtils::Truncate("Hal", 7), "Hal");
    // Runs of spaces shrink to one, besides the change of case.
    EXPECT_EQ(GorvikUtils::ToTitleCase("hELLO  wORLD"), "Hello World");
    // FromParts(25, 2) is 0.25, so a quarter of the way from 100 down to 0 is 75. The range may
    // run downwards.
    EXPECT_EQ(GorvikUtils::ULerp(Decimal(100), Decimal(0), Decimal::FromParts(25, 2)), Decimal(75));
}

TEST_F(GorvikUtilsTest, QueryStringsAreReadAsTheyStandAndBuiltEscaped) {
    // The leading question mark is skipped, the empty piece and the one without a name are
    // dropped, and only the first equals sign splits a pair, so b keeps "2=3".
    auto parsed = GorvikUtils::ParseQueryStringFromQuery("?a=1&&=x&b=2=3");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (QueryMap{{"a", "1"}, {"b", "2=3"}}));
    // No query is reported as no map at all, which callers must tell apart from an empty one.
    EXPECT_FALSE(GorvikUtils::ParseQueryStringFromQuery(""));
    EXPECT_FALSE(GorvikUtils::ParseQueryString("not an address"));
    auto link = GorvikUtils::ParseQueryString("halvern://open?idla=auth&code=x%20y");
    // Values come back still escaped, so whoever needs the plain text has to decode it.
    EXPECT_EQ(GorvikUtils::GetDictionaryValueByKey(link, "code"), "x%20y");
    EXPECT_EQ(GorvikUtils::GetDictionaryValueByKey(link, "missing"), "");
    // A missing map and a missing key both read as empty text, so a parse result can be passed on
    // unchecked.
    EXPECT_EQ(GorvikUtils::GetDictionaryValueByKey(std::nullopt, "code"), "");

    auto base = *Address::Parse("https://api.example/auth/signin");
    EXPECT_EQ(GorvikUtils::AppendQueryStrings(base, {{"a", "1"}, {"b", "2"}}).ToString(),
              "https://api.example/auth/signin?a=1&b=2");
    // An empty value adds nothing, not even the bare name.
    EXPECT_EQ(GorvikUtils::AppendQueryString(base, "a", "").ToString(), base.ToString());
    // A value cannot add parameters or cut the address short.
    auto tricky = GorvikUtils::AppendQueryString(base, "q", "x&admin=1#top");
    auto back = GorvikUtils::ParseQueryString(tricky);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), 1u);
    EXPECT_FALSE(tricky.fragment);

    auto mail = GorvikUtils::FormEmailTemplate("help@halvern.example", "Chips & bonus", "Hi #1 & more");
    auto mailQuery = GorvikUtils::ParseQueryString(mail);
    ASSERT_TRUE(mailQuery);
    // Only subject and body may count as parameters. An unescaped ampersand in either text would
    // split it, and the # would end the query early.
    EXPECT_EQ(mailQuery->size(), 2u) << mail;
    EXPECT_TRUE(mail.starts_with("mailto:help@halvern.example?subject="));
    EXPECT_EQ(GorvikUtils::FormEmailTemplate("", "", ""), "mailto:");

    EXPECT_EQ(GorvikUtils::Base64Decode(GorvikUtils::Base64Encode("Ciao è")), "Ciao è");
    // Text that is not Base64 decodes to nothing instead of throwing.
    EXPECT_EQ(GorvikUtils::Base64Decode("***"), "");
}

TEST_F(GorvikUtilsTest, Colours) {
    auto c = GorvikUtils::HexToColor("FD441E80");
    EXPECT_EQ(GorvikUtils::ColorToHex(c), "FD441EFF"); // the alpha digits are ignored: always opaque
    // Empty and unreadable text both fall back to opaque black.
    EXPECT_EQ(GorvikUtils::ColorToHex(GorvikUtils::HexToColor("")), "000000FF");
    EXPECT_EQ(GorvikUtils::ColorToHex(GorvikUtils::HexToColor("zz")), "000000FF");
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex; cutting it off would give 7F.
    EXPECT_EQ(GorvikUtils::ColorToHex(Color{1, 0, 0, 0.5f}), "FF000080");
}

TEST_F(GorvikUtilsTest, TheRememberedSignInExpires) {
    auto nowTicks = DateTime::Local(GorvikUtils::GetCurrentTimeInMilliseconds()).Ticks();
    // A tick is 100 nanoseconds, so a second has 10,000,000. An hour is 36,000,000,000 ticks, too
    // many for 32 bits, and wide enough that the time the test takes cannot change a result.
    const int64_t hour = 3600LL * 10'000'000;
    EXPECT_FALSE(GorvikUtils::IsLoginExpired()); // nothing stored

    // A stored SAVEPWD of -1 expires the sign-in even with an hour left. An expiry of "-1" means
    // the opposite: it is not compared with the clock and does not run out.
    struct Case {
        std::optional<int64_t> savePassword;
        std::string expiry;
        bool expired;
    } cases[] = {
        {-1, std::to_string(nowTicks + hour), true},
        {1, std::to_string(nowTicks + hour), false},
        {std::nullopt, std::to_string(nowTicks - hour), true},
        {std::nullopt, "-1", false},
        {std::nullopt, "soon", true}, // not a number reads as 0: long past
    };
    for (auto& c : cases) {
        // Cleared for each case, or the ones that store no SAVEPWD would run with the value of the
        // case before.
        PlayerPrefs::DeleteKey("SAVEPWD");
        if (c.savePassword) PlayerPrefs::SetInt("SAVEPWD", *c.savePassword);
        PlayerPrefs::SetString("EXPIRYTIME", c.expiry);
        EXPECT_EQ(GorvikUtils::IsLoginExpired(), c.expired) << c.expiry;
    }
}

TEST_F(GorvikUtilsTest, FilesAreWrittenAsideAndNeverLostToABadWrite) {
    auto dir = fs::path(::testing::TempDir()) / "gorvik-files";
    fs::remove_all(dir);
    // Neither folder exists yet, so the first write has to create both.
    auto path = (dir / "index" / "cache.xml").string();

    EXPECT_FALSE(GorvikUtils::IsFileExist(path));
    EXPECT_FALSE(fs::exists(path)); // looking creates nothing
    EXPECT_TRUE(GorvikUtils::WriteAllBytes("first", path));
    // Empty contents are refused before they can replace the file, which must still read "first"
    // below.
    EXPECT_FALSE(GorvikUtils::WriteAllBytes("", path));
    EXPECT_FALSE(GorvikUtils::WriteAllBytes("x", ""));
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "first");
    EXPECT_THROW(GorvikUtils::WriteXmlText("<broken", path), AssetError);
    EXPECT_TRUE(GorvikUtils::IsFileExist(path));
    fs::remove_all(dir);
}

// ToXml and FromXml mirror each other: the url is an attribute, and each tag is a child with a
// name, in order. A field added to one must be added to the other, or it is lost on the way.
struct CacheEntry {
    std::string url;
    std::vector<std::string> tags;
    AssetNode ToXml() const {
        AssetNode node{"CacheEntry", {{"url", url}}, {}, "", 0};
        for (auto& t : tags)
            node.children.push_back({"Tag", {{"name", t}}, {}, "", 0});
        return node;
    }
    static CacheEntry FromXml(const AssetNode& node) {
        CacheEntry e;
        if (auto* u = node.Attr("url")) e.url = *u;
        for (auto& child : node.children)
            e.tags.push_back(*child.Attr("name"));
        return e;
    }
};

TEST_F(GorvikUtilsTest, RecordsTravelAsXml) {
    // The ampersand and the quotes cannot stand as they are in a quoted XML attribute, so they
    // only survive if writing escapes them and reading turns them back.
    CacheEntry entry{"https://img.example/a&b.png", {"lobby", "tile \"big\""}};
    auto xml = GorvikUtils::SerializeXMLToString(entry);
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    auto copy = GorvikUtils::DeepClone(entry);
    EXPECT_EQ(copy.url, entry.url);
    EXPECT_EQ(copy.tags, entry.tags);

    auto path = (fs::path(::testing::TempDir()) / "gorvik-record.xml").string();
    GorvikUtils::WriteXML(entry, path);
    EXPECT_EQ(GorvikUtils::ReadXML<CacheEntry>(path).tags.size(), 2u);
    EXPECT_THROW(GorvikUtils::ReadXML<CacheEntry>(path + ".missing"), AssetError);
}

struct Payload : Record {
    std::string text;
};

TEST_F(GorvikUtilsTest, ObjectsComeOnlyFromTheClosedTables) {
    allowErrors = false;
    GorvikUtils::RegisterType("Payload", [](const Args& a) {
        auto p = std::make_shared<Payload>();
        p->text = a.At<std::string>(0).value_or("");
        return p;
    });
    // The return type is spelled out because a body that only throws would be deduced as void.
    // CreateInstance has to catch the exception and answer null, as it does for an unregistered
    // name.
    GorvikUtils::RegisterType("Broken", [](const Args&) -> std::shared_ptr<Record> { throw std::runtime_error("no"); });
    auto made = std::dynamic_pointer_cast<Payload>(GorvikUtils::CreateInstance("Payload", Args{Value("hi")}));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->text, "hi");
    EXPECT_FALSE(GorvikUtils::CreateInstance("std::string"));
    EXPECT_FALSE(GorvikUtils::CreateInstance("Broken"));

    int instance = 1;
    GorvikUtils::RegisterProperty(
        "Backend", "Instance",
        {[&] { return Value(instance); }, [&](const Value& v) { instance = v.Opt<int>().value_or(0); }});
    // The value goes through the registered setter into the local variable, and the getter reads
    // it back from there.
    GorvikUtils::RefactorSetValue("Backend", "Instance", Value(3));
    EXPECT_EQ(GorvikUtils::RefactorGetValue("Backend", "Instance").Opt<int>(), 3);
    EXPECT_TRUE(GorvikUtils::RefactorGetValue("Backend", "").IsNull());
    EXPECT_TRUE(GorvikUtils::RefactorGetValue("Nobody", "Instance").IsNull());
}

TEST_F(GorvikUtilsTest, TheQuitPromptQuitsOnlyOnContinue) {
    E().GetTexts().Load();
    std::function<void(const std::string&)> answer;
    std::string message;
    AppNeighbours::Get().showPrompt = [&](const std::string& m, const auto& buttons, auto answered) {
        message = m;
        // This assertion leaves only the lambda, but it does so before the buttons are indexed.
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0].second, "CONTINUE");
        EXPECT_EQ(buttons[1].second, "CANCEL");
        // The callback is kept instead of being called, so that the test can give both answers to
        // the one prompt.
        answer = std::move(answered);
    };
    GorvikUtils::QuitApp();
    EXPECT_EQ(message, E().GetTexts().Get("EXIT_THE_APP"));
    // Cancel comes first: once a quit has been requested, this answer could no longer be seen to
    // do nothing.
    answer("CANCEL");
    EXPECT_FALSE(E().QuitRequested());
    answer("CONTINUE");
    EXPECT_TRUE(E().QuitRequested());
}

TEST_F(GorvikUtilsTest, TagsFindObjects) {
    // The object's name differs from its tag, so a search by name would not find it.
    auto field = W().Create("error");
    field->SetTag("FieldErrUserEmail");
    EXPECT_EQ(GorvikUtils::GoWithTag("FieldErrUserEmail"), field);
    EXPECT_FALSE(GorvikUtils::GoWithTag(""));
    EXPECT_FALSE(GorvikUtils::GoWithTag("Nothing"));
}

} // namespace
} // namespace hv
