/*
 * Every frame moves the movers towards the current waypoint in canvas coordinates. The route
 * advances only when all live movers are found there, so the slowest one holds back the rest.
 * SetTargetFromNode restarts `Timer` for each leg.
 */
#include "ui/effects/PathFollower.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "ui/effects/Node.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

namespace {
constexpr float kArrived = 0.01f; // units

void CollectTagged(const Ref<Object>& o, const std::string& tag, std::vector<Ref<Object>>& out) {
    if (o->Tag() == tag) out.push_back(o);
    for (auto& child : o->Children())
        CollectTagged(child, tag, out);
}
} // namespace

void PathFollower::Describe(Class<PathFollower>& c) {
    c.Field("Player", &PathFollower::Player);
    c.Field("MoveSpeed", &PathFollower::MoveSpeed);
}
HV_COMPONENT(PathFollower);

void PathFollower::OnFirstFrame() {
    // Tagged objects are searched for under all the world's roots, but only when the list is still
    // empty.
    if (Player.empty())
        for (auto& root : Engine::Get().GetWorld().Roots())
            CollectTagged(root, kMoverTag, Player);
    PathNode.clear();
    for (auto& child : Obj().Children())
        if (auto node = child->Get<Node>()) PathNode.push_back(node);
    CurrentNode = 0;
    SetTargetFromNode();
}

// Also true without waypoints, as 0 >= -1; with three, it is true from index 2.
bool PathFollower::AtEnd() const { return CurrentNode >= static_cast<int>(PathNode.size()) - 1; }

void PathFollower::SetTargetFromNode() {
    if (CurrentNode >= static_cast<int>(PathNode.size())) return;
    Timer = 0;
    if (auto& node = PathNode[static_cast<size_t>(CurrentNode)]) CurrentPositionHolder = CanvasPositionOf(node->Obj());
}

void PathFollower::OnFrame() {
    if (PathNode.empty()) return;
    // The waypoint is read again each frame: the first frame comes before the first layout, and screens resize.
    if (auto& node = PathNode[static_cast<size_t>(CurrentNode)]) CurrentPositionHolder = CanvasPositionOf(node->Obj());
    // The share is taken of what remains, not of the whole leg. At speed 1 and frames of 0.1 s,
    // the first step covers 10% and the second 20% of the remaining 90%, leaving 72%.
    Timer += Engine::Get().GetClock().Delta() * MoveSpeed;
    // Stays true when there is no live mover, in which case the route advances one waypoint per
    // frame.
    bool allThere = true;
    for (auto& mover : Player) {
        if (!mover) continue;
        Vec2 at = CanvasPositionOf(*mover);
        if ((at - CurrentPositionHolder).Length() < kArrived) continue;
        // Set even if this step reaches the waypoint, so the next leg starts a frame later at the
        // earliest.
        allThere = false;
        Vec2 next = Lerp(at, CurrentPositionHolder, Timer);
        if ((next - CurrentPositionHolder).Length() < kArrived) next = CurrentPositionHolder;
        PlaceAtCanvas(*mover, next);
    }
    if (!allThere || AtEnd()) return;
    ++CurrentNode;
    SetTargetFromNode();
}

} // namespace hv
