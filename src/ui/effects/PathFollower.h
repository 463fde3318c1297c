#pragma once
// Moves its movers from waypoint to waypoint: the Node children of its object, in order. Each leg eases in ever
// faster as `Timer` (frame time × `MoveSpeed`) grows from 0 at the leg's start; the movers stop on the last waypoint.
// Movers are the objects tagged "Player", unless the template names them.
//
//   <Object name="Route"><PathFollower MoveSpeed="1.5"/><Object pos="-100 0"><Node/></Object> ...</Object>
//
// Each follower keeps its own target, so two routes on a screen do not disturb each other.
#include "engine/Math.h"
#include "engine/Registry.h"
#include <vector>

namespace hv {

class Node;

class PathFollower : public Component {
public:
    static inline const std::string kMoverTag = "Player";
    static void Describe(Class<PathFollower>& c);

    std::vector<Ref<Node>> PathNode;
    std::vector<Ref<Object>> Player;
    float MoveSpeed = 1;
    float Timer = 0;
    int CurrentNode = 0;
    Vec2 CurrentPositionHolder;

    void OnFirstFrame() override;
    void OnFrame() override;
    bool AtEnd() const;

private:
    void SetTargetFromNode();
};

} // namespace hv
