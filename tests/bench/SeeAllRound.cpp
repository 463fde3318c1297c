/*
 * Runs one sequence on a small and on a large category and prints how the two compare.
 * MeasureSeeAll has the games listed once, then each round has a single SeeAll object open,
 * scroll, search and close both categories. Steps are started by direct calls and then driven
 * frame by frame in Until and Scroll, which gather times into that opening's Look. The games must
 * be listed before the first Measure, as its search waits for their exact number. A failed step
 * puts its reason in why and ends the run before a figure is printed.
 */
#include "SeeAllRound.h"
#include "HeapCount.h"
#include "app/nav/ZentSceneManager.h"
#include "base/Json.h"
#include "devtools/drive/Driver.h"
#include "devtools/launch/Client.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/OpenSearch.h"
#include "lobby/menus/LobbySubGameView.h"
#include "lobby/menus/SearchGameView.h"
#include "lobby/menus/SlotGameSearchHandler.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "ui/lists/GridViewManager.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace hv {
namespace {

using Steady = std::chrono::steady_clock;

double Ms(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Takes the list by value, so sorting leaves the caller's samples in order. An even count gives
// the upper of the two middle values: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and index 2 gives 3.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The two categories: the back end lists this many more games in each, all named "Extra Reels N", so that a search
// for the name within the category finds exactly them.
struct Size {
    const char* cid;
    int added;
};
// These counts also stand as plain text in the printed names, such as see_all_10000_vs_100, so a
// change here needs one in MeasureSeeAll.
constexpr Size kSmall{"new", 100};
constexpr Size kLarge{"classic", 10000};
constexpr const char* kSearchKey = "extra reels";
constexpr int kScrollFrames = 120;         // down from the top, then up from the end, each
// With 120 frames a pass covers at most 4800 units, so a long list is sampled near both ends and
// not crossed.
constexpr float kScrollStep = 40;          // units a frame, a quick flick
constexpr std::chrono::seconds kBound{60}; // how long to wait for a step before giving up
constexpr int kAfterCloseFrames = 10;

/// What one opening of See all cost.
struct Look {
    double openMs = 0, searchMs = 0;
    double frameMaxMs = 0;        // the longest frame of opening, searching and scrolling
    std::vector<double> scrollMs; // each scrolling frame
    double heapOpenMb = 0;        // the heap taken while open, scrolled and searched, against before opening
    double heapKeptMb = 0;        // what stays taken after closing
    size_t cells = 0;             // the tiles the grid made
};

class SeeAll {
public:
    explicit SeeAll(Driver& driver) : mDriver(driver), mClient(driver.GetClient()) {}

    bool AddGames(std::string& why) {
        for (const Size& size : {kSmall, kLarge}) {
            const std::string body =
                std::string(R"({"cid": ")") + size.cid + R"(", "count": ")" + std::to_string(size.added) + R"("})";
            const std::string answer = mDriver.ControlAnswer("lobby-games", why, body);
            if (Json::Parse(answer)["total"].Int() != size.added)
                return Fail("the back end did not list the games: " + answer + why, why);
        }
        return true;
    }

    bool Measure(const Size& size, Look& look, std::string& why) {
        auto manager = ZentSceneManager::LocalInstance();
        if (!manager) return Fail("no scene manager", why);
        // Read before the row is made, so the row's memory counts in heapOpenMb and must be given
        // back, like that of the views, for heapKeptMb to come near 0.
        const bench::Heap before = bench::HeapNow();
        auto row = MakeRow(size.cid, manager->SubLobbyCanvas());
        if (!row) return Fail("no category row", why);
        // Started after the row is built: openMs holds the click and the frames up to the drawn
        // result, not the making of the row.
        auto started = Steady::now();
        row->OnClickSeeAll();
        Ref<LobbySubGameView> view;
        if (!Until(look, [&] {
                view = manager->SubLobbyCanvas()->GetInChildren<LobbySubGameView>();
                return view && view->gridViewManager && !view->gridViewManager->Lines().empty();
            }))
            return Fail(std::string("See all of ") + size.cid + " did not show", why);
        look.openMs = Ms(Steady::now() - started);
        if (!Scroll(view->gridViewManager, look)) return Fail("could not scroll See all", why);

        auto search = test::OpenSearch();
        if (!search) return Fail("no search pop-up", why);
        started = Steady::now();
        search->_Searchkey_Input->SetText(kSearchKey);
        search->SearchGames();
        if (!Until(look, [&] {
                // Waits for the full number, 10000 tiles for the large category, and for lines in
                // the grid, so a partly filled result does not stop the clock.
                return search->TileCount() == static_cast<size_t>(size.added) && search->gridViewManager &&
                       !search->gridViewManager->Lines().empty();
            }))
            return Fail(std::string("the search in ") + search->cid + " found " + std::to_string(search->TileCount()) +
                            (search->go && search->go->ActiveSelf() ? ", and says nothing was" : ""),
                        why);
        look.searchMs = Ms(Steady::now() - started);
        // Read while See all and the search are both open, so it covers both grids.
        look.heapOpenMb = bench::HeapNow().inUseMb - before.inUseMb;
        look.cells = view->gridViewManager->Pool().Count() + search->gridViewManager->Pool().Count();

        search->OnClickClose();
        view->OnClickClose();
        // The row was made for this measure alone; left in place, each call would add another
        // under the canvas.
        DestroyNow(row->Owner());
        // Untimed frames, giving work put off to a later frame a chance to finish before the heap
        // is read.
        for (int i = 0; i < kAfterCloseFrames; ++i)
            mClient.Frame();
        look.heapKeptMb = bench::HeapNow().inUseMb - before.inUseMb;
        return true;
    }

private:
    // Gives false every time, so a step can store its reason and return in one statement. The
    // message is complete before why is assigned, so it may be built from why itself, as AddGames
    // does.
    static bool Fail(const std::string& what, std::string& why) {
        why = what;
        return false;
    }

    /// A row of the category, as the lobby makes one (an answer keeps only categories with a game), out of sight:
    /// only its See all is used.
    Ref<SlotLobbyGameCategoryHandler> MakeRow(const char* cid, const Ref<Object>& parent) {
        auto answer = GetSlotLobbyResponse::Parse(std::string(R"({"category": [{"cid": ")") + cid +
                                                  R"(", "name": "Row", "slotGames": [{"gameId": "1"}]}]})");
        auto category = answer ? answer->FirstCategory() : nullptr;
        if (!category) return {};
        auto object = mClient.GetEngine().GetAssets().Instantiate("lobby/CategoryRow", parent);
        auto row = object->Get<SlotLobbyGameCategoryHandler>();
        if (row) row->SetAsset({}, Args{Value(category)});
        // Hidden once it has its category; Measure calls the click handler directly and needs no
        // visible row.
        object->SetActive(false);
        return row;
    }

    /// Frames until `done` holds and the screen has been drawn once more, each frame's length kept.
    bool Until(Look& look, const std::function<bool()>& done) {
        // The frame after which done first holds cannot end the wait, since drew was set before
        // done was asked. If done holds after frame 5 and frame 6 draws nothing, a drawn frame 7
        // ends it. From then on done is not asked again, so what it captured stays as found.
        bool reached = false;
        for (const auto started = Steady::now(); Steady::now() - started < kBound;) {
            const bool drew = Frame(look, nullptr);
            if (reached && drew) return true;
            reached = reached || done();
        }
        return false;
    }

    // Waiting frames pass null and count only towards the longest; scrolling frames are also kept
    // one by one.
    bool Frame(Look& look, std::vector<double>* into) {
        const auto started = Steady::now();
        const bool drew = mClient.Frame();
        const double ms = Ms(Steady::now() - started);
        look.frameMaxMs = std::max(look.frameMaxMs, ms);
        if (into) into->push_back(ms);
        return drew;
    }

    /// Down from the top, then up from the end, at the same speed whatever the length.
    bool Scroll(const Ref<GridViewManager>& grid, Look& look) {
        auto scroll = grid->Obj().Get<ScrollView>();
        if (!scroll || !scroll->content) return false;
        const float span = scroll->ContentRect().h - scroll->ViewRect().h;
        auto move = [&](float from, float step) {
            float at = from;
            for (int i = 0; i < kScrollFrames; ++i) {
                at = std::clamp(at + step, 0.f, span);
                // The position runs from 1 at the top to 0 at the end: with a span of 8000, the
                // first frame down has at = 40 and sets 1 - 40 / 8000 = 0.995.
                scroll->SetVerticalNormalized(span > 0 ? 1 - at / span : 1);
                Frame(look, &look.scrollMs);
            }
        };
        move(0, kScrollStep);
        move(span, -kScrollStep);
        // Scroll times mean something only if the grid did its work: either it reused lines, or
        // the list is so short that every line already exists.
        return grid->RecycledLines() > 0 || grid->TotalLines() == static_cast<int>(grid->Lines().size());
    }

    Driver& mDriver;
    Client& mClient;
};

} // namespace

bool MeasureSeeAll(Driver& driver, int rounds, std::string& why) {
    SeeAll seeAll(driver);
    if (!seeAll.AddGames(why)) return false;
    std::vector<double> open, search, scroll, openSmall, openLarge;
    Look last[2];
    double frameMax = 0;
    for (int r = 0; r < rounds; ++r) {
        Look small, large;
        if (!seeAll.Measure(kSmall, small, why) || !seeAll.Measure(kLarge, large, why)) return false;
        // Ratios are taken within a round, where both sizes ran close together, and the median
        // then goes across rounds: 1.2, 1.1 and 1.9 give 1.2.
        open.push_back(large.openMs / small.openMs);
        search.push_back(large.searchMs / small.searchMs);
        scroll.push_back(Median(large.scrollMs) / Median(small.scrollMs));
        openSmall.push_back(small.openMs);
        openLarge.push_back(large.openMs);
        frameMax = std::max(frameMax, large.frameMaxMs);
        // Memory and tile figures come from the last round alone, unlike the times.
        last[0] = small;
        last[1] = large;
    }
    std::printf("see_all_10000_vs_100 %.3f ratio\n", Median(open));
    std::printf("see_all_open_100_ms %.1f ms\n", Median(openSmall));
    std::printf("see_all_open_10000_ms %.1f ms\n", Median(openLarge));
    std::printf("search_10000_vs_100 %.3f ratio\n", Median(search));
    std::printf("see_all_10000_frame_max_ms %.1f ms\n", frameMax);
    std::printf("list_10000_vs_100 %.3f ratio\n", Median(scroll));
    // What the larger list adds: 9 MB open against 6 MB for the small one prints 3.00.
    std::printf("see_all_10000_mb %.2f MB\n", last[1].heapOpenMb - last[0].heapOpenMb);
    std::printf("see_all_10000_open_mb %.2f MB\n", last[1].heapOpenMb);
    std::printf("see_all_10000_kept_mb %.2f MB\n", last[1].heapKeptMb);
    std::printf("see_all_10000_tiles %zu count\n", last[1].cells);
    std::fflush(stdout);
    return true;
}

} // namespace hv
