#pragma once
// The edges of an object's rectangle as offsets from its anchors: Min = (left edge, bottom edge), Max = (right
// edge, top edge), x to the right and y upward. Setting an edge keeps the anchors, the pivot and the other edges.
#include "engine/Math.h"

namespace hv {

class Object;

class RectOffsets {
public:
    static Vec2 Min(const Object& o);
    static Vec2 Max(const Object& o);
    static void Set(Object& o, Vec2 min, Vec2 max);
    static void SetLeft(Object& o, float x);
    static void SetRight(Object& o, float x);
    static void SetBottom(Object& o, float y);
    static void SetTop(Object& o, float y);
};

} // namespace hv
