#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/EnumCodec.h"
#include "engine/reflect/FieldContext.h"
#include "engine/reflect/ResourceRef.h"

namespace engine {

enum class ParameterKind { Bool, Trigger };

constexpr auto EnumNames(ParameterKind) {
    return std::to_array<EnumName<ParameterKind>>(
        {{ParameterKind::Bool, "Bool"}, {ParameterKind::Trigger, "Trigger"}});
}

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    bool value = false;  // a bool's starting value; triggers start unset

    template <class V>
    static void Fields(V& v) {
        v("name", &AnimatorParameter::name);
        v("kind", &AnimatorParameter::kind);
        v("value", &AnimatorParameter::value);
    }
};

// Holds when the bool parameter equals `value`, or when the trigger is set (`value` must then be true).
struct TransitionCondition {
    std::string parameter;
    bool value = true;
    std::int32_t parameterIndex = -1;  // resolved when the controller loads

    template <class V>
    static void Fields(V& v) {
        v("parameter", &TransitionCondition::parameter);
        v("value", &TransitionCondition::value);
    }
};

// Leaves the state for `to` as soon as every condition holds (no conditions: at once).
struct StateTransition {
    std::string to;
    std::vector<TransitionCondition> conditions;
    std::int32_t target = -1;  // resolved when the controller loads

    template <class V>
    static void Fields(V& v) {
        v("to", &StateTransition::to);
        v("conditions", &StateTransition::conditions);
    }
};

struct AnimatorState {
    std::string name;
    ResourceRef<AnimationClip> clip;  // none: a state that poses nothing and lasts 0 seconds
    Bounded<float, NonNegative> speed = 1;
    // The state played once its clip has run through once; empty: it stays.
    std::string next;
    std::vector<StateTransition> transitions;
    std::int32_t nextIndex = -1;  // resolved when the controller loads

    template <class V>
    static void Fields(V& v) {
        v("name", &AnimatorState::name);
        v("clip", &AnimatorState::clip);
        v("speed", &AnimatorState::speed);
        v("next", &AnimatorState::next);
        v("transitions", &AnimatorState::transitions);
    }
};

struct AnimatorLayer {
    std::string name;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    // Tried before the current state's own transitions, whatever that state is.
    std::vector<StateTransition> anyState;
    std::int32_t defaultIndex = 0;  // resolved when the controller loads

    template <class V>
    static void Fields(V& v) {
        v("name", &AnimatorLayer::name);
        v("defaultState", &AnimatorLayer::defaultState);
        v("states", &AnimatorLayer::states);
        v("anyState", &AnimatorLayer::anyState);
    }

    // The index of the state of that name, or -1.
    std::int32_t FindState(std::string_view stateName) const;
};

// An animation state machine: parameters and layers of states; a JSON resource of type
// "AnimatorController", registered by RegisterAnimTypes (format in docs/animation.md). Every name
// it uses is checked when it loads, so an Animator never meets a dangling one. Shared read-only.
class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    template <class V>
    static void Fields(V& v) {
        v("parameters", &AnimatorController::parameters);
        v("layers", &AnimatorController::layers);
    }

    // The file it was read from, for log lines.
    const std::string& File() const { return _file; }
    // The index of the parameter of that name, or of that id (Animator::StringToHash), or -1.
    std::int32_t FindParameter(std::string_view name) const;
    std::int32_t FindParameter(std::int32_t id) const;

    // The loader of resource type "AnimatorController"; raises ReflectError naming the file, the
    // place and the problem for a malformed controller, a duplicate or unknown name.
    static std::shared_ptr<const void> Load(const nlohmann::json& document, ReadContext& context);

private:
    std::string _file;
    std::vector<std::int32_t> _parameterIds;
};

}  // namespace engine
