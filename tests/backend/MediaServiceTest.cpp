// The pictures the back end serves: SVG by kind and name, the same picture for the same address, 404 otherwise.
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(BackendMedia, PicturesAreSvgAndStableByName) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    for (const char* path :
         {"/media/avatar/p1.svg", "/media/badge/vip3.svg", "/media/tile/lucky-7.svg", "/media/banner/welcome_1.svg"}) {
        SCOPED_TRACE(path);
        auto first = http.Get(path);
        EXPECT_EQ(first.status, 200);
        EXPECT_EQ(first.headers["content-type"], "image/svg+xml");
        EXPECT_EQ(first.body.rfind("<svg", 0), 0u);
        EXPECT_EQ(first.body.find("<text"), std::string::npos) << "shapes only";
        EXPECT_EQ(http.Get(path).body, first.body);
    }
    EXPECT_NE(http.Get("/media/avatar/p1.svg").body, http.Get("/media/avatar/p2.svg").body);
}

TEST(BackendMedia, EveryPageAddressOfTheClientServesAPage) {
    // The operator's site, the members' club, the store reviews and the support pages, as the client names them on
    // the server it is pointed at.
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    for (const char* path :
         {"/site", "/members", "/site/review", "/site/community", "/support/terms_of_service/index.html",
          "/support/privacy_policy/index.html", "/pages/operator"}) {
        SCOPED_TRACE(path);
        auto page = http.Get(path);
        EXPECT_EQ(page.status, 200);
        EXPECT_TRUE(page.headers["content-type"].starts_with("text/html")) << page.headers["content-type"];
        EXPECT_NE(page.body.find("<html"), std::string::npos);
    }
}

TEST(BackendMedia, UnknownKindsAndOddNamesAreNotFound) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    for (const char* path : {"/media/poster/p1.svg", "/media/avatar/p1.png", "/media/avatar/.svg",
                             "/media/avatar/a.b.svg", "/media/avatar", "/media/avatar/%2e%2e.svg"})
        EXPECT_EQ(http.Get(path).status, 404) << path;
}

} // namespace
} // namespace hv
