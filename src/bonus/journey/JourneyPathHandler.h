#pragma once
// The dotted road of the journey map. Each quest has a path to the next stop (the next quest's spot, or the finish
// after the last), drawn as dots, one for each whole percent: dot 1 is 0 %, dot 101 is 100 %. The dots are made
// from the stops' places when the map is created, each hidden until its fade plays. The paths of the quests done
// show at once; the current quest's dots fade in one after another up to the share reached, and the player's
// marker, with the player's picture, stands on the dot reached. A share past the whole or of a target of 0 or less
// is held to 0..100 %.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class JourneyPathHandler final : public Component {
public:
    static void Describe(Class<JourneyPathHandler>& c);
    static constexpr int kDotsPerPath = 101;
    static constexpr float kFirstDotDelay = 0.5f, kDotStep = 0.05f, kDotFade = 0.1f;

    // Set in the template.
    std::vector<Ref<Object>> journeyQuestPaths; // the paths of every quest, in journey order
    std::vector<Ref<Object>> pathStops;         // every quest's spot, in order, then the finish
    int questsPerGroup = 3;
    std::string dotTemplate, playerTemplate;

    void OnCreated() override;
    void SetPath(int groupIndex, int questIndex, double distanceCovered, double distance, const std::string& avatar);
    void SetCompletedPath(int currentGroupIndex, int currentQuestIndex);
    /// A quest's dots: its path object first, then the dots (dot k is entry k); empty outside the map.
    std::vector<Ref<Object>> Dots(int groupIndex, int questIndex) const;
    /// The dot a share of a target reaches: 1 at 0 %, 101 at 100 %.
    static int DotOf(double distanceCovered, double distance);
    const Ref<Object>& Marker() const { return mMarker; }

private:
    Ref<Object> PathOf(int groupIndex, int questIndex) const;
    Ref<Object> mMarker;
};

} // namespace hv
