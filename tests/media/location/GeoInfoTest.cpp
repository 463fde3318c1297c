// The "geoInfo" block made from a fix and the plugin's network data, and the geofence records.
#include "media/location/GeoFence.h"
#include "media/location/LocationResponse.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

using Status = Location::LocationStatus;

// Checks the JSON built from a location answer, and the reading and writing of geofence records,
// without engine or plugin. A LocationResponse combines an optional fix with optional network
// data: the fix becomes "gps", the network data becomes its sibling members, and with neither
// there is no block at all. Dumps are compared as whole strings, so member order and the turning
// of numbers into text are part of what is checked.
TEST(GeoInfoTest, AFixWritesTheGpsObjectAsTextInOrder) {
    auto fix = std::make_shared<LocationData>(45.4642f, 9.19f, 122.5f, 3.f, 12.25f, 1.8e9, "True");
    LocationResponse answer(fix, Status::Success, nullptr, Json());
    EXPECT_EQ(answer.ToJSON().Dump(),
              R"({"geoInfo":{"gps":{"latitude":"45.4642","longitude":"9.19","altitude":"122.5",)"
              R"("horizontalAccuracy":"12.25","verticalAccuracy":"3","preciseLoc":"true"}}})");
}

TEST(GeoInfoTest, NetworkDataKeepsOnlyTheKnownKeysInTheirOrder) {
    // The input mixes known and unknown members and uses the plugin's names: "wifi" comes out as
    // "wifiAccessPoints" and "cellInfo" as "cellTowers". The signal strength goes in as a number
    // and comes out as text.
    auto net = Json::Parse(R"({"connection":"WIFI","extra":"dropped",
        "wifi":{"ssid":"home","macAddress":"aa:bb","other":"x","signalStrength":-40},
        "cellInfo":[{"cellId":"1","mobileCountryCode":"222"},{"cellId":"2","timingAdvance":"5"},{"cellId":"3"}],
        "mockGPS":"false","haveMockApp":"true"})");
    LocationResponse denied(nullptr, Status::AccessDenied, nullptr, net);
    auto geo = denied.ToJSON()["geoInfo"];
    EXPECT_FALSE(geo.Has("gps")) << "access denied: no fix, but the network data";
    EXPECT_EQ(geo["connection"].Text(), "WIFI");
    // The order is fixed by the writer and not taken from the input, where "ssid" came first.
    EXPECT_EQ(geo["wifiAccessPoints"].Dump(), R"({"macAddress":"aa:bb","signalStrength":"-40","ssid":"home"})");
    auto towers = geo["cellTowers"].Elements();
    ASSERT_EQ(towers.size(), 3u);
    EXPECT_EQ(towers[0].Dump(), R"({"cellId":"1","mobileCountryCode":"222"})");
    EXPECT_EQ(towers[1].Dump(), R"({"cellId":"2","timingAdvance":"5"})");
    EXPECT_EQ(towers[2]["cellId"].Text(), "3");
    EXPECT_EQ(geo["mockGPS"].Text(), "false");
    EXPECT_EQ(geo["haveMockApp"].Text(), "true");
    EXPECT_FALSE(geo.Has("extra"));
}

TEST(GeoInfoTest, NeitherFixNorNetworkDataGivesNothing) {
    // An absent value and an empty object must be treated alike.
    for (const Json& net : {Json(), Json::MakeObject()}) {
        LocationResponse answer(nullptr, Status::Failed, nullptr, net);
        EXPECT_FALSE(answer.ToJSON().IsPresent());
    }
}

TEST(GeoInfoTest, GeofencesRoundTripWithoutBlankMembers) {
    // The radius is two spaces, which counts as blank and is left out when written. The second
    // fence lacks its coordinates, and they are not invented.
    auto fences = GeoFences::Parse(Json::Parse(R"({"geofence":[
        {"id":"7","fenceName":"Casino","latitude":"45.1","longitude":"9.2","radius":"  "},
        {"id":"8","fenceName":"Hall"}]})"));
    ASSERT_TRUE(fences && fences->GeoFenceList);
    EXPECT_EQ(
        fences->ToJSONString(),
        R"({"geofence":[{"id":"7","fenceName":"Casino","latitude":"45.1","longitude":"9.2"},{"id":"8","fenceName":"Hall"}]})");
    // An object without the list still gives a record, written as an empty object; an absent value
    // gives no record at all.
    EXPECT_EQ(GeoFences::Parse(Json::Parse(R"({"other":1})"))->ToJSONString(), "{}");
    EXPECT_FALSE(GeoFences::Parse(Json()));
}

} // namespace
} // namespace hv
