/*
 * Lays dots between neighbouring stops once, on creation, and later plays their fades and places
 * the marker. Group and quest are turned into one flat path index, and a path's dots are found
 * again by walking its children, so SetPath has to run after OnCreated. The marker becomes a child
 * of the dot it stands on, which is why the walk has to leave it out.
 */
#include "bonus/journey/JourneyPathHandler.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/TweenAlpha.h"
#include "media/images/LazyLoader.h"

#include <algorithm>
#include <cmath>

namespace hv {

HV_COMPONENT(JourneyPathHandler);

void JourneyPathHandler::Describe(Class<JourneyPathHandler>& c) {
    c.Field("journeyQuestPaths", &JourneyPathHandler::journeyQuestPaths);
    c.Field("pathStops", &JourneyPathHandler::pathStops);
    c.Field("questsPerGroup", &JourneyPathHandler::questsPerGroup);
    c.Field("dotTemplate", &JourneyPathHandler::dotTemplate);
    c.Field("playerTemplate", &JourneyPathHandler::playerTemplate);
}

namespace {

/// The depth-first list of an object and its descendants, but for the player's marker, which stands on a dot.
void Collect(const Ref<Object>& object, const Ref<Object>& marker, std::vector<Ref<Object>>& out) {
    // Counting the marker and its children would push each later dot up the list, and dot k would
    // no longer be entry k.
    if (marker && object == marker) return;
    // The parent goes in before its children, which puts the path object at entry 0. The numbering
    // holds as long as a dot has no child objects besides the marker.
    out.push_back(object);
    for (size_t i = 0; i < object->ChildCount(); ++i)
        Collect(object->Child(i), marker, out);
}

} // namespace

void JourneyPathHandler::OnCreated() {
    if (dotTemplate.empty()) return;
    // Each path runs from its stop's centre to the next one's, a little bowed, so that the road winds.
    for (size_t k = 0; k < journeyQuestPaths.size() && k + 1 < pathStops.size(); ++k) {
        const Ref<Object>& path = journeyQuestPaths[k];
        // A gap in either list costs just the paths that touch it; the others are still drawn.
        if (!path || !pathStops[k] || !pathStops[k + 1]) continue;
        const Vec2 from = pathStops[k]->Place().position, to = pathStops[k + 1]->Place().position;
        const Vec2 along{to.x - from.x, to.y - from.y};
        const float length = std::hypot(along.x, along.y);
        // The unit vector at right angles to the path: along (30, 40) has length 50 and gives
        // (-0.8, 0.6). Two stops on the same place give a zero vector instead of a division by
        // zero.
        const Vec2 across = length > 0 ? Vec2{-along.y / length, along.x / length} : Vec2{0, 0};
        // The bow is 8 % of the length and changes side from path to path: at length 100, path 0
        // gets 8 and path 1 gets -8.
        const float bow = (k % 2 == 0 ? 1.f : -1.f) * length * 0.08f;
        for (int d = 0; d < kDotsPerPath; ++d) {
            // Dividing by 100 rather than 101 makes t reach 1 at the last dot. The lift is about 0
            // at both ends, so the path meets its stops, and is the full bow at dot 50, where t is
            // 0.5.
            const float t = static_cast<float>(d) / (kDotsPerPath - 1);
            const float lift = std::sin(t * 3.14159265f) * bow;
            Ref<Object> dot = Engine::Get().GetAssets().Instantiate(dotTemplate, path);
            if (!dot) return;
            Placement place = dot->Place();
            place.position = {from.x + along.x * t + across.x * lift, from.y + along.y * t + across.y * lift};
            dot->SetPlacement(place);
        }
    }
}

Ref<Object> JourneyPathHandler::PathOf(int groupIndex, int questIndex) const {
    // The upper bound matters: with 3 quests a group, quest 3 of group 0 would otherwise land on
    // the path of quest 0 of group 1.
    if (groupIndex < 0 || questIndex < 0 || questIndex >= questsPerGroup) return nullptr;
    // With 3 quests a group, quest 1 of group 2 is path 2 * 3 + 1 = 7.
    const size_t flat =
        static_cast<size_t>(groupIndex) * static_cast<size_t>(questsPerGroup) + static_cast<size_t>(questIndex);
    return flat < journeyQuestPaths.size() ? journeyQuestPaths[flat] : nullptr;
}

std::vector<Ref<Object>> JourneyPathHandler::Dots(int groupIndex, int questIndex) const {
    std::vector<Ref<Object>> dots;
    if (Ref<Object> path = PathOf(groupIndex, questIndex)) Collect(path, mMarker, dots);
    return dots;
}

int JourneyPathHandler::DotOf(double distanceCovered, double distance) {
    const double percent = distance > 0 ? std::clamp(distanceCovered / distance * 100.0, 0.0, 100.0) : 0.0;
    // The fraction is cut off, not rounded: 30 of 120 is 25 % and gives dot 26, while 99.9 % gives
    // dot 100, so dot 101 needs the full target.
    return static_cast<int>(percent) + 1;
}

void JourneyPathHandler::SetCompletedPath(int currentGroupIndex, int currentQuestIndex) {
    if (currentGroupIndex < 1 && currentQuestIndex <= 0) return;
    std::vector<Ref<Object>> done;
    // Earlier groups count in full, the current one up to the quest before the current. For group
    // 1, quest 2 that is quests 0 to 2 of group 0 and quests 0 and 1 of group 1.
    for (int g = 0; g <= currentGroupIndex; ++g)
        for (int q = 0; q < (g < currentGroupIndex ? questsPerGroup : currentQuestIndex); ++q) {
            // Entry 0 is the path object, not a dot, so it is skipped; the check for an empty list
            // keeps begin() + 1 valid.
            std::vector<Ref<Object>> dots = Dots(g, q);
            if (!dots.empty()) done.insert(done.end(), dots.begin() + 1, dots.end());
        }
    for (const Ref<Object>& dot : done)
        if (auto fade = dot->Get<TweenAlpha>()) {
            fade->delay = 0;
            fade->PlayForward();
        }
}

void JourneyPathHandler::SetPath(int groupIndex, int questIndex, double distanceCovered, double distance,
                                 const std::string& avatar) {
    SetCompletedPath(groupIndex, questIndex);
    std::vector<Ref<Object>> dots = Dots(groupIndex, questIndex);
    if (playerTemplate.empty() || dots.empty()) return;
    const int reached = DotOf(distanceCovered, distance);
    // A full path has 102 entries, so the highest dot, 101, fits. On a path with too few dots
    // neither marker nor fades appear.
    if (reached >= static_cast<int>(dots.size())) return;
    if (mMarker) Destroy(mMarker);
    mMarker = Engine::Get().GetAssets().Instantiate(playerTemplate, dots[static_cast<size_t>(reached)]);
    if (mMarker) {
        Placement place = mMarker->Place();
        place.position = {0, -25};
        mMarker->SetPlacement(place);
        if (auto loader = mMarker->GetInChildren<LazyLoader>(true); loader && !avatar.empty())
            loader->SetAsset(Value(), Args{Value(avatar)});
    }
    for (int k = 1; k <= reached && k < static_cast<int>(dots.size()); ++k)
        if (auto fade = dots[static_cast<size_t>(k)]->Get<TweenAlpha>()) {
            // Dot 1 starts after 0.55 s and dot 26 after 1.8 s. A fade lasts two steps, so
            // neighbouring dots overlap.
            fade->delay = kFirstDotDelay + kDotStep * static_cast<float>(k);
            fade->duration = kDotFade;
            fade->PlayForward();
        }
}

} // namespace hv
