#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/ParameterId.h"
#include "engine/anim/WrittenAngles.h"
#include "engine/core/Component.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/ResourceRef.h"

namespace engine {

// Plays an AnimatorController on its object: each layer is in one state, whose clip poses the
// object's nodes (paths from this object). Each frame (Update, scaled time times `speed`), per layer
// in order: the first transition whose conditions hold moves it to its target (transitions of
// "anyState" first, never to the state it is in; the triggers it tested are reset), the state's time
// advances, and a state whose clip has run through once runs on into its `next` state with the time
// left over. Transitions are instant. Later layers win where two drive the same channel.
//
// Every call that names an unknown state, parameter or layer, or a parameter of the other kind,
// logs one error line naming this object and the controller and changes nothing; reads then answer
// false or an empty name. The run-time state is built from the controller on first use and again
// when `controller` is replaced.
class Animator : public Component {
public:
    ResourceRef<AnimatorController> controller;
    Bounded<float, NonNegative> speed = 1;

    template <class V>
    static void Fields(V& v) {
        v("controller", &Animator::controller);
        v("speed", &Animator::speed);
    }

    // The id that the id overloads take for a name; compute it once and keep it.
    static constexpr std::int32_t StringToHash(std::string_view name) { return ParameterId(name); }

    // Bool parameters; takes effect at the next frame's transitions.
    void SetBool(std::string_view name, bool value) { SetBoolAt(Key(name), value); }
    void SetBool(std::int32_t id, bool value) { SetBoolAt(Key(id), value); }
    bool GetBool(std::string_view name) { return GetBoolAt(Key(name)); }
    bool GetBool(std::int32_t id) { return GetBoolAt(Key(id)); }

    // A set trigger stays set until a transition that tests it fires (which resets it) or until
    // ResetTrigger: one SetTrigger fires at most one transition.
    void SetTrigger(std::string_view name) { SetTriggerAt(Key(name), true); }
    void SetTrigger(std::int32_t id) { SetTriggerAt(Key(id), true); }
    void ResetTrigger(std::string_view name) { SetTriggerAt(Key(name), false); }
    void ResetTrigger(std::int32_t id) { SetTriggerAt(Key(id), false); }

    // Jumps at once to the state of that name on `layer` (-1: the first layer that has one), at
    // `normalizedTime` of its clip (0 its start, 1 its end; clamped to that range), and poses the
    // nodes there. Works on an inactive object too; time advances only while active and enabled.
    void Play(std::string_view stateName, std::int32_t layer = -1, float normalizedTime = 0);

    // The current state's name on `layer`; empty (with a log line) when there is no such layer.
    const std::string& CurrentStateName(std::int32_t layer = 0);
    // How far the current state's clip has played on `layer`: 0 at its start, 1 once it has run
    // through once (a looping clip goes on beyond 1); 0 for a state without a clip or length.
    float CurrentNormalizedTime(std::int32_t layer = 0);
    std::size_t LayerCount();

protected:
    void OnCreate() override;
    void Update() override;

private:
    using Key = std::variant<std::string_view, std::int32_t>;
    struct LayerRun {
        std::int32_t state = 0;
        double time = 0;                    // seconds in the current state, its speed applied
        std::vector<ClipBinding> bindings;  // one per state
    };

    bool Prepare();
    void SetBoolAt(Key key, bool value);
    bool GetBoolAt(Key key);
    void SetTriggerAt(Key key, bool set);
    std::int32_t FindParameter(Key key, ParameterKind kind);
    const LayerRun* FindLayer(std::int32_t layer);
    bool Holds(const StateTransition& transition) const;
    void Advance(std::size_t layer, double seconds);
    void Enter(std::size_t layer, std::int32_t state, double time);
    void Pose(std::size_t layer);
    void Complain(std::string_view problem) const;

    std::shared_ptr<const AnimatorController> _prepared;
    std::vector<LayerRun> _layers;
    std::vector<bool> _values;  // per parameter: a bool's value or whether a trigger is set
    WrittenAngles _angles;      // shared by every state's clip, so that a turn carries across states
};

}  // namespace engine
