#include "platform/storage/KeyValueFile.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(KeyValueFile, AwkwardKeysAndValuesRoundTrip) {
    KeyValueFile::Entries entries{
        {"plain", {'s', "value"}}, {"tab\tkey", {'s', "line\nbreak\r\nand\\slash"}},
        {"end 1", {'i', "42"}}, // must not pass for the end line
        {"", {'s', ""}},           {"utf8 ✓", {'f', "1.5"}},
    };
    auto decoded = KeyValueFile::Decode(KeyValueFile::Encode(entries));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, entries);
    EXPECT_EQ(KeyValueFile::Decode(KeyValueFile::Encode({})), KeyValueFile::Entries{});
}

TEST(KeyValueFile, DamagedTextsDoNotDecode) {
    std::string good = KeyValueFile::Encode({{"a", {'s', "1"}}, {"b", {'s', "2"}}});
    const std::string cases[] = {
        "",
        "garbage\n",
        good.substr(0, good.size() - 1),               // end line without its line break
        good.substr(0, good.find("+ b")),              // cut after the first entry
        "halvern-kv 1\n+ a\ts\t1\nend 2\n",            // count does not match
        "halvern-kv 1\n+ a\ts\t\\q\nend 1\n",          // unknown escape
        "halvern-kv 1\n+ a\ts\t1\nend 1\nx",           // text after the end
        "halvern-kv 1\n+ a\ts\t1\n+ a\ts\t2\nend 2\n", // a key twice
        "halvern-kv 1\na\ts\t1\nend 1\n",              // entry without its mark
        "halvern-kv 2\nend 0\n",
    };
    for (auto& text : cases)
        EXPECT_FALSE(KeyValueFile::Decode(text)) << text;
}

} // namespace
} // namespace hv
