#include "base/EnumNames.h"

#include <gtest/gtest.h>

namespace casino {

enum class Suit { Hearts, Spades = 4, Clubs };
HV_ENUM_NAMES(Suit, Hearts, Spades, Clubs)

struct Table {
    enum Kind : uint8_t { Small = 1, Large = 2 };
};
HV_ENUM_NAMES(Table::Kind, Small, Large)

} // namespace casino

namespace hv {
namespace {

using casino::Suit;
using casino::Table;

TEST(EnumNames, NamesBothWays) {
    EXPECT_EQ(ToString(Suit::Spades), "Spades");
    EXPECT_EQ(ToString(static_cast<Suit>(9)), "9");
    EXPECT_EQ(ToString(Table::Large), "Large");
    EXPECT_EQ(EnumValues<Suit>(), (std::vector<Suit>{Suit::Hearts, Suit::Spades, Suit::Clubs}));
    for (Suit suit : EnumValues<Suit>())
        EXPECT_EQ(Parse<Suit>(ToString(suit)), suit);
}

TEST(EnumNames, ParseIsCaseBlindAndTakesNumbers) {
    EXPECT_EQ(Parse<Suit>("CLUBS"), Suit::Clubs);
    EXPECT_EQ(Parse<Suit>(" hearts "), Suit::Hearts);
    EXPECT_EQ(Parse<Suit>("4"), Suit::Spades);
    EXPECT_EQ(Parse<Table::Kind>("small"), Table::Small);
    EXPECT_EQ(Parse<Suit>("Spade"), std::nullopt);
    EXPECT_EQ(Parse<Suit>(""), std::nullopt);
    EXPECT_EQ(Parse<Suit>("4x"), std::nullopt);
    EXPECT_EQ(Parse<Table::Kind>("300"), std::nullopt);
}

} // namespace
} // namespace hv
