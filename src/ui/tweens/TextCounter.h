#pragma once
// Counts a score label up by two a frame (showing 2, 4, ... UserScore) once a position tween has ended.
// TextCounter1 is the same counter under a second name, which other templates use.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Label;

class TextCounter : public Component {
public:
    static void Describe(Class<TextCounter>& c);
    Ref<Label> Score;
    int ScoreVal = 1;
    int UserScore = 100;
    /// Bound in templates to the end of the position tween.
    void tweenpositionFinished();

private:
    Task Count();
};

class TextCounter1 : public TextCounter {
public:
    static void Describe(Class<TextCounter1>& c) { c.Extends<TextCounter>(); }
};

} // namespace hv
