// Each reel machine's how-to page shows its pay table as the machine pays it, and its symbols as its reels show them.
#include "backend/PayTablePicture.h"
#include "backend/ReelMachines.h"
#include "backend/TestBackend.h"
#include "base/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>

namespace hv {
namespace {

/// What the picture says on each of its pay lines, by the line's id ("pay_<symbol>_<run>"): the characters of its
/// strokes in order. A stroke whose outline is not the one drawn for its character reads as '?'.
std::map<std::string, std::string> PayLinesOf(const std::string& svg) {
    std::map<std::string, std::string> lines;
    static const std::regex stroke(R"re(<path data-char="(.)" transform="[^"]*" d="([^"]*)"/>)re");
    static constexpr std::string_view kOpen = "<g id=\"", kClose = "</g></g>";
    for (size_t at = svg.find(kOpen); at != std::string::npos; at = svg.find(kOpen, at + 1)) {
        const size_t idEnd = svg.find('"', at + kOpen.size()), end = svg.find(kClose, at);
        if (idEnd == std::string::npos || end == std::string::npos) break;
        const std::string id = svg.substr(at + kOpen.size(), idEnd - at - kOpen.size());
        if (!id.starts_with("pay_")) continue;
        const std::string body = svg.substr(idEnd, end - idEnd);
        std::string said;
        for (std::sregex_iterator s(body.begin(), body.end(), stroke), none; s != none; ++s) {
            const char c = (*s)[1].str()[0];
            const char* outline = reels::FigureStroke(c);
            said += outline && (*s)[2] == outline ? c : '?';
        }
        lines[id] = said;
    }
    return lines;
}

TEST(BackendPayTable, EachMachinesPageSaysWhatEveryRunPaysInItsTable) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    const auto tutorials = http.Post("/lobby/tutorials", R"({"type": "SLOTSMAIN"})");
    ASSERT_EQ(tutorials.status, 200);
    EXPECT_TRUE(tutorials.json["uri"].Text().ends_with("/lobby/art/")) << tutorials.body;
    for (const char* shape : {"4:3", "16:9", "19.5:9"}) {
        const Json& names = tutorials.json["items"][shape];
        ASSERT_EQ(names.Count(), 3 + reels::Machines().size()) << shape;
        EXPECT_TRUE(names[0].Text().starts_with("howto_")) << "the steps of the road come first";
        for (size_t m = 0; m < reels::Machines().size(); ++m)
            EXPECT_EQ(names[3 + m].Text(), reels::PayTablePageName(reels::Machines()[m])) << shape;
    }
    for (const char* step : {"howto_wide_1.svg", "howto_tall_3.svg"})
        EXPECT_EQ(http.Get(std::string("/lobby/art/") + step).status, 200) << step;

    for (const reels::Machine& machine : reels::Machines()) {
        SCOPED_TRACE(machine.name);
        const std::string pageName = reels::PayTablePageName(machine);
        EXPECT_TRUE(pageName.starts_with(reels::PayTablePictureName(machine) + "?v=")) << pageName;
        const auto page = http.Get("/lobby/art/" + pageName);
        ASSERT_EQ(page.status, 200);
        EXPECT_EQ(page.headers.at("content-type"), "image/svg+xml");
        EXPECT_EQ(page.body.find("<text"), std::string::npos) << "the client's loader drops text";
        std::map<std::string, std::string> expected;
        for (size_t s = 0; s < machine.pays.size(); ++s)
            for (size_t r = 0; r < machine.pays[s].size(); ++r) {
                const int run = machine.minRun + static_cast<int>(r);
                expected["pay_" + std::to_string(s + 1) + "_" + std::to_string(run)] =
                    std::to_string(run) + "x" + std::to_string(machine.pays[s][r]);
            }
        EXPECT_EQ(PayLinesOf(page.body), expected);
    }
    EXPECT_EQ(http.Get("/lobby/art/paytable_99.svg").status, 404);
    EXPECT_EQ(http.Get("/lobby/art/paytable_.svg").status, 404);
}

/// The stop colours of the gradient with that id.
std::vector<std::string> FaceColours(const std::string& svg, const std::string& id) {
    std::vector<std::string> colours;
    const size_t start = svg.find("id=\"" + id + "\"");
    if (start == std::string::npos) return colours;
    const std::string gradient = svg.substr(start, svg.find("Gradient>", start) - start);
    static const std::regex stop(R"re(stop-color="(#[0-9A-Fa-f]{6})")re");
    for (std::sregex_iterator it(gradient.begin(), gradient.end(), stop), end; it != end; ++it)
        colours.push_back((*it)[1]);
    return colours;
}

// The page draws each symbol on the tile and glyph the client's reels give it.
TEST(BackendPayTable, TheSymbolsLookAsTheMachinesReelsShowThem) {
    const std::string assets = std::getenv("HALVERN_ASSETS");
    const std::map<std::string, std::string> symbolsOf{{"1", "Symbols5x4"}, {"3", "Symbols3x1"}, {"4", "Symbols3x3"}};
    ASSERT_EQ(symbolsOf.size(), reels::Machines().size());
    static const std::regex symbol(R"re(<Symbol symbolId="(\d+)" symbolName="([^"]+)" _normalSprt="([^"]+)"/>)re");
    for (const reels::Machine& machine : reels::Machines()) {
        SCOPED_TRACE(machine.name);
        auto config = ReadWholeFile(assets + "/config/slots/" + symbolsOf.at(machine.id) + ".xml");
        ASSERT_TRUE(config);
        std::vector<reels::SymbolLook> onReels;
        for (std::sregex_iterator it(config->begin(), config->end(), symbol), end; it != end; ++it) {
            ASSERT_EQ(std::stoul((*it)[1]), onReels.size() + 1);
            onReels.push_back({(*it)[3], (*it)[2]});
        }
        const auto& drawn = reels::LooksOf(machine.id);
        ASSERT_EQ(drawn.size(), machine.pays.size());
        ASSERT_EQ(onReels.size(), drawn.size());
        const auto picture = reels::PayTablePicture(reels::PayTablePictureName(machine));
        ASSERT_TRUE(picture);
        for (size_t s = 0; s < drawn.size(); ++s) {
            EXPECT_EQ(drawn[s].tile, onReels[s].tile) << "symbol " << s + 1;
            EXPECT_EQ(drawn[s].glyph, onReels[s].glyph) << "symbol " << s + 1;
            // The tile's face is drawn in the colours of the reels' own tile art.
            auto art = ReadWholeFile(assets + "/art/" + onReels[s].tile + ".svg");
            ASSERT_TRUE(art) << onReels[s].tile;
            ASSERT_EQ(FaceColours(*art, "face").size(), 3u) << onReels[s].tile;
            EXPECT_EQ(FaceColours(*picture, "s" + std::to_string(s + 1) + "f"), FaceColours(*art, "face"))
                << "symbol " << s + 1;
        }
    }
}

} // namespace
} // namespace hv
