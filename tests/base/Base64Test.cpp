/*
 * Checks Base64 both ways; decoding forgives white space and left-out padding but gives no value
 * for malformed text.
 */
#include "base/Base64.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(Base64, KnownVectorsBothWays) {
    // The last case states its length because the zero byte would end a C string; its encoded form
    // holds both "/" and "+".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foobar", "Zm9vYmFy"},
        {"caf\xC3\xA9", "Y2Fmw6k="},
        {std::string("\x00\xFF\xFE", 3), "AP/+"},
    };
    for (auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        EXPECT_EQ(Base64Decode(encoded), plain) << encoded;
    }
}

TEST(Base64, DecodeIsLenientAboutSpaceAndPadding) {
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), "foobar");
    EXPECT_EQ(Base64Decode(" Zg "), "f");
    EXPECT_EQ(Base64Decode("Zm8"), "fo");
}

TEST(Base64, BadInputGivesNothing) {
    // A single left-over character carries six bits, too few for a byte.
    for (const char* bad : {"Z", "Zm9vY", "Zg=x", "Zm9v!", "Zg===", "=Zg=", "Zm-_", "Zg=\xC3\xA9", "Zm9=="})
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
}

} // namespace
} // namespace hv
