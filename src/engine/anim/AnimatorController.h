#pragma once
// The state machine an Animator runs: parameters, clips, states and the transitions between them. Shared by
// every animator that names it, never changed once read. Written as a configuration asset:
//
//   <AnimatorController entry="Off">
//     <Bool name="on"/>  <Bool name="instant" value="false"/>  <Trigger name="hover"/>
//     <Clip name="Show" duration="0.25">
//       <Track target="." property="Scale" curve="easeout" from="0.8" to="1"/>
//       <Track target="Frame" property="Alpha" from="0" to="1"/>
//     </Clip>
//     <State name="Off" clip="Hidden"/>
//     <State name="TurnOn" clip="Show" onEnter="PopupHelper.Shown" onExit="PopupHelper.Opened"/>
//     <State name="Pulse" clip="Beat" loop="true" speed="2"/>    (reverse="true" plays the clip backwards)
//     <Transition from="Off" to="TurnOn" when="on !instant"/>
//     <Transition from="TurnOn" to="On" exit="1"/>                 (once the clip has run to its end)
//     <Transition from="*" to="On" when="on instant"/>             (from any other state)
//   </AnimatorController>
//
// `when` lists conditions that must all hold: a bool that is true, "!name" one that is false, a trigger that is
// set (and is used up by the transition). `exit` is the share of the state's clip that must have played; a state
// without a clip counts as played at once. Transitions are tried in file order, those from "*" first.
// onEnter / onExit call "Class.Method" on that class's component on the animator's object, with the state name
// when the method takes one; an object without such a component is skipped.
#include "engine/Assets.h"
#include "engine/Registry.h"
#include "engine/anim/AnimationClip.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class AnimatorController {
public:
    struct Parameter {
        std::string name;
        bool trigger = false;
        bool initial = false;
    };
    struct Condition {
        int parameter = 0;
        bool value = true;
    };
    struct Binding {
        const ClassInfo* cls = nullptr;
        const ClassInfo::MethodInfo* method = nullptr;
        std::string text; // "Class.Method", for messages
    };
    struct State {
        std::string name;
        int clip = -1;
        float speed = 1;
        bool loop = false;
        bool reverse = false;
        std::vector<Binding> onEnter, onExit;
    };
    struct Transition {
        int from = -1; // -1: from any state
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = -1; // < 0: none
    };

    std::string source; // "file:line" of the definition
    std::vector<Parameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int entry = 0;

    /// Reads a definition; throws AssetError with file and line.
    static std::shared_ptr<const AnimatorController> Parse(const AssetNode& node);
    static std::shared_ptr<const AnimatorController> ParseText(std::string_view xml, const std::string& file);
    /// The configuration asset of this name, read once per engine.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
};

/// A template field naming a controller asset: `controller="anim/Popup"`.
template <> struct FieldTraits<std::shared_ptr<const AnimatorController>> {
    static void Parse(std::string_view t, std::shared_ptr<const AnimatorController>& out, FieldContext& ctx);
};

} // namespace hv
