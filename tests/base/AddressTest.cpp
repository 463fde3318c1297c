/*
 * Checks how addresses are split into parts, brought into one canonical form and extended with
 * query values. Parsing gives no value for text that is not an absolute address, and ToString
 * writes the canonical form, which must parse back to itself. The query helpers keep escapes as
 * they are, so a caller decodes a value after splitting.
 */
#include "base/Address.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(Address, ParsesTheParts) {
    // Outer spaces go, and scheme and host become lower case. User info, path, query and fragment
    // keep their case.
    auto a = Address::Parse("  HTTPS://User@Api.Example.COM:8443/v1/spin?x=1&y=2#top ");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->scheme, "https");
    EXPECT_EQ(a->userInfo, "User");
    EXPECT_EQ(a->host, "api.example.com");
    EXPECT_EQ(a->port, 8443);
    EXPECT_EQ(a->path, "/v1/spin");
    EXPECT_EQ(a->query, "x=1&y=2");
    EXPECT_EQ(a->fragment, "top");
    EXPECT_EQ(a->ToString(), "https://User@api.example.com:8443/v1/spin?x=1&y=2#top");

    // The brackets stay part of the host, so the colons inside them are not taken for the start of
    // a port.
    auto v6 = Address::Parse("http://[::1]:9000");
    ASSERT_TRUE(v6);
    EXPECT_EQ(v6->host, "[::1]");
    EXPECT_EQ(v6->port, 9000);
    // Without "//" there is no host, and all that follows the scheme is the path.
    EXPECT_EQ(Address::Parse("mailto:a@b.c")->path, "a@b.c");
    EXPECT_EQ(Address::Parse("file:///tmp/x.png")->path, "/tmp/x.png");
    EXPECT_EQ(Address::Parse("halvern://open?page=store")->host, "open");
}

TEST(Address, CanonicalForm) {
    // An empty path becomes "/", the scheme's default port is dropped and other ports stay. A
    // valid escape such as %25 is left alone, while the lone "%" after 50 becomes %25; escaping
    // both would turn 100%25 into 100%2525.
    const std::pair<const char*, const char*> cases[] = {
        {"http://example.com", "http://example.com/"},
        {"http://example.com:80/a", "http://example.com/a"},
        {"https://example.com:443?q", "https://example.com/?q"},
        {"http://example.com/a b/\xC3\xA9?n=a b|c", "http://example.com/a%20b/%C3%A9?n=a%20b%7Cc"},
        {"http://example.com/100%25/50%", "http://example.com/100%25/50%25"},
        {"http://localhost:8080/", "http://localhost:8080/"},
    };
    for (auto [text, canonical] : cases)
        EXPECT_EQ(Address::Parse(text)->ToString(), canonical) << text;
    EXPECT_EQ(Address::Parse("http://x")->EffectivePort(), 80);
    EXPECT_EQ(Address::Parse("https://x")->EffectivePort(), 443);
    // A scheme without a known default port gives -1.
    EXPECT_EQ(Address::Parse("custom://x")->EffectivePort(), -1);
}

TEST(Address, RejectsWhatIsNotAnAbsoluteAddress) {
    for (const char* bad : {"", "example.com/path", "/relative", "://x", "1http://x", "http://", "http://x:99999/",
                            "http://x:8a/", "http://[::1/", "http://a b/", "http:x", "ht tp://x",
                            // a colon in the host would let the canonical form read back as another address
                            "h://a:b:/x", "http://127.0.0.1:80:evil/"})
        EXPECT_FALSE(Address::Parse(bad).has_value()) << bad;
}

TEST(Address, CanonicalFormReadsBackTheSame) {
    // The inputs hold broken escapes and an empty port, where a second pass would be most likely
    // to change something again.
    for (const char* text : {"http://User@Example.org:8080/a b?q=%zz#f", "h://x:/y?c%n=1", "http://[::1]:81/p",
                             "mailto:a@b.c?subject=x"}) {
        auto once = Address::Parse(text);
        ASSERT_TRUE(once) << text;
        auto twice = Address::Parse(once->ToString());
        ASSERT_TRUE(twice) << once->ToString();
        EXPECT_EQ(twice->ToString(), once->ToString());
    }
}

TEST(Address, QueryValuesAreEscapedWhenBuilt) {
    auto base = Address::Parse("https://example.com/pay").value();
    QueryPairs pairs = {{"a", "1"}, {"note", "R&D #1 = 50% + tax"}, {"name", "Jos\xC3\xA9"}};
    std::string built = base.WithQuery(pairs).ToString();
    EXPECT_EQ(built, "https://example.com/pay?a=1&note=R%26D%20%231%20%3D%2050%25%20%2B%20tax&name=Jos%C3%A9");
    // ParseQuery splits but does not decode. An "&" inside a value therefore has to be written as
    // %26, or "R&D" would end the note after "R".
    auto back = ParseQuery(Address::Parse(built)->query.value());
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(PercentDecode(back[1].second), "R&D #1 = 50% + tax");

    // New pairs go behind the old ones and before the fragment. A query that already ends in "&"
    // gets no second one, and an empty list adds no "?".
    EXPECT_EQ(Address::Parse("http://x/?k=v")->WithQuery({{"b", "2"}}).ToString(), "http://x/?k=v&b=2");
    EXPECT_EQ(Address::Parse("http://x/?k=v&")->WithQuery({{"b", "2"}}).ToString(), "http://x/?k=v&b=2");
    EXPECT_EQ(Address::Parse("http://x/p#frag")->WithQuery({{"b", ""}}).ToString(), "http://x/p?b=#frag");
    EXPECT_EQ(Address::Parse("http://x/p")->WithQuery({}).ToString(), "http://x/p");
}

TEST(Address, LenientQueryParse) {
    // The leading "?" is dropped, and empty pieces and those without a name are skipped. "b=2=3"
    // splits at its first "=". The second "a" replaces the value 1 with 4 but keeps the first
    // one's position.
    QueryPairs pairs = ParseQuery("?a=1&&=skip&b=2=3&flag&a=4&c=");
    QueryPairs expected = {{"a", "4"}, {"b", "2=3"}, {"flag", ""}, {"c", ""}};
    EXPECT_EQ(pairs, expected);
    EXPECT_EQ(FindQueryValue(pairs, "b"), "2=3");
    EXPECT_EQ(FindQueryValue(pairs, "zz"), std::nullopt);
    EXPECT_TRUE(ParseQuery("").empty());
    EXPECT_TRUE(ParseQuery("?&=").empty());
    EXPECT_EQ(ParseQuery("x=%20")[0].second, "%20");
}

TEST(Address, PercentCoding) {
    EXPECT_EQ(PercentEncode("a b/\xC3\xA9~"), "a%20b%2F%C3%A9~");
    // The second argument lists characters to leave unescaped.
    EXPECT_EQ(PercentEncode("a/b", "/"), "a/b");
    EXPECT_EQ(PercentDecode("a%20b%2f%C3%A9"), "a b/\xC3\xA9");
    EXPECT_EQ(PercentDecode("100%", true), "100%");
    // Broken escapes stay as they are, and "+" becomes a space only when the second argument asks
    // for it.
    EXPECT_EQ(PercentDecode("%zz+%4"), "%zz+%4");
    EXPECT_EQ(PercentDecode("a+b", true), "a b");
}

TEST(Address, MailLinks) {
    EXPECT_EQ(MailtoLink("help@halvern.example", "Lost chips & bonus", "Hi,\nuser=42?"),
              "mailto:help@halvern.example?subject=Lost%20chips%20%26%20bonus&body=Hi%2C%0Auser%3D42%3F");
    // An empty subject or body is left out, and the first field present gets the "?".
    EXPECT_EQ(MailtoLink("a@b.c", "", "only body"), "mailto:a@b.c?body=only%20body");
    EXPECT_EQ(MailtoLink("a@b.c", "s", ""), "mailto:a@b.c?subject=s");
    EXPECT_EQ(MailtoLink("", "", ""), "mailto:");
}

} // namespace
} // namespace hv
