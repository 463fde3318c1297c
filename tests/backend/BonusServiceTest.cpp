#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {

TEST(BackendBonus, OnAHeldClockTheHourlyBonusIsReadyAgainWhenTheClockHasMovedAnHour) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    const auto collect = [&] { return http.Post("/bonus/hourly-bonus", WithToken(ann, "{}")).json; };
    const auto waitLeft = [&] {
        return http.Post("/bonus/hourly-bonus-data", WithToken(ann, "{}")).json["hourlyBonus"]["diffTime"].Text();
    };

    Json first = collect();
    ASSERT_EQ(AlertCode(first), "") << "a new player's bonus is ready";
    EXPECT_EQ(first["status"].Text(), "RUNNING");
    EXPECT_EQ(waitLeft(), "3600000") << "exactly an hour: the clock stood still since the collect";

    ASSERT_EQ(http.Post("/control/clock", MoveTo(1'000'000)).status, 200);
    EXPECT_EQ(waitLeft(), "2600000");
    ASSERT_EQ(http.Post("/control/clock", MoveTo(3'599'999)).status, 200);
    EXPECT_EQ(AlertCode(collect()), "1080") << "one millisecond early";
    ASSERT_EQ(http.Post("/control/clock", MoveTo(3'600'000)).status, 200);
    Json again = collect();
    EXPECT_EQ(AlertCode(again), "");
    EXPECT_EQ(again["collected"].Text(), first["collected"].Text());
}

} // namespace hv
