/*
 * Runs an AnimatorController's state machine and poses scene nodes from the clips of the current
 * states. The public calls and Update go through Prepare first, which rebuilds the per-layer state
 * and the parameter values when the controller has changed. Setters only store into _values;
 * Advance reads them in the next Update, moves each layer's state and time, and Pose then samples
 * the clip. _values and _angles are shared by all layers, so the order in which layers run
 * matters.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

// CurrentStateName returns a reference, so its empty answer needs a string that outlives the call.
const std::string NO_NAME;

std::string Describe(const std::variant<std::string_view, std::int32_t>& key) {
    if (const auto* name = std::get_if<std::string_view>(&key)) return fmt::format("\"{}\"", *name);
    return fmt::format("with id {}", std::get<std::int32_t>(key));
}

std::string_view KindName(ParameterKind kind) {
    return kind == ParameterKind::Bool ? "a bool" : "a trigger";
}

}  // namespace

void Animator::OnCreate() {
    Prepare();
}

bool Animator::Prepare() {
    // Holding the shared pointer keeps the old controller alive, so a new one cannot turn up at
    // the same address and pass for it. With no controller this test fails each time and the
    // cleared state is cleared again.
    if (_prepared && _prepared == controller.Shared()) return true;
    _prepared = controller.Shared();
    _layers.clear();
    _values.clear();
    if (!_prepared) return false;
    for (const AnimatorParameter& parameter : _prepared->parameters) _values.push_back(parameter.value);
    const std::string owner = fmt::format("Animator on \"{}\"", GetSceneObject().Name());
    for (const AnimatorLayer& layer : _prepared->layers) {
        LayerRun& run = _layers.emplace_back();
        // Sized by states, not by clips, so that a state's index is also its binding's index. A
        // state without a clip keeps an unbound entry, which Advance and Pose skip by testing the
        // clip.
        run.bindings.resize(layer.states.size());
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            if (const AnimationClip* clip = layer.states[i].clip.Get())
                run.bindings[i].Bind(*clip, GetTransform(), owner, layer.states[i].clip.Path());
    }
    // Entering does not pose: the nodes keep their placement until the next Update or Play.
    for (std::size_t i = 0; i < _layers.size(); ++i) Enter(i, _prepared->layers[i].defaultIndex, 0);
    return true;
}

void Animator::Complain(std::string_view problem) const {
    const std::string file = _prepared ? _prepared->File() : controller.Path();
    support::PlatformLog::Error(fmt::format("Animator on \"{}\" ({}): {}", GetSceneObject().Name(),
                                            file.empty() ? "no controller" : file, problem));
}

// Returns an index that is valid in both _prepared->parameters and _values, or -1 after logging
// why. It calls Prepare itself, so callers must index _values only after it returns, as a rebuild
// refills that vector.
std::int32_t Animator::FindParameter(Key key, ParameterKind kind) {
    if (!Prepare()) {
        Complain(
            fmt::format("no controller to hold parameter {}; set its \"controller\" field", Describe(key)));
        return -1;
    }
    const std::int32_t index = std::holds_alternative<std::string_view>(key)
                                   ? _prepared->FindParameter(std::get<std::string_view>(key))
                                   : _prepared->FindParameter(std::get<std::int32_t>(key));
    if (index < 0) {
        std::string names;
        for (const AnimatorParameter& parameter : _prepared->parameters)
            names.append(names.empty() ? "" : ", ").append(parameter.name);
        Complain(fmt::format("no parameter {}; the controller has: {}", Describe(key),
                             names.empty() ? "none" : names));
        return -1;
    }
    const AnimatorParameter& parameter = _prepared->parameters[static_cast<std::size_t>(index)];
    if (parameter.kind != kind) {
        Complain(fmt::format("parameter \"{}\" is {}, not {}", parameter.name, KindName(parameter.kind),
                             KindName(kind)));
        return -1;
    }
    return index;
}

void Animator::SetBoolAt(Key key, bool value) {
    const std::int32_t index = FindParameter(key, ParameterKind::Bool);
    if (index >= 0) _values[static_cast<std::size_t>(index)] = value;
}

bool Animator::GetBoolAt(Key key) {
    const std::int32_t index = FindParameter(key, ParameterKind::Bool);
    return index >= 0 && _values[static_cast<std::size_t>(index)];
}

void Animator::SetTriggerAt(Key key, bool set) {
    const std::int32_t index = FindParameter(key, ParameterKind::Trigger);
    if (index >= 0) _values[static_cast<std::size_t>(index)] = set;
}

void Animator::Play(std::string_view stateName, std::int32_t layer, float normalizedTime) {
    if (!Prepare()) {
        Complain(fmt::format("no controller to play state \"{}\"; set its \"controller\" field", stateName));
        return;
    }
    const auto& layers = _prepared->layers;
    if (layer >= static_cast<std::int32_t>(layers.size()) || layer < -1) {
        Complain(fmt::format("no layer {} to play state \"{}\" on; the controller has {}", layer, stateName,
                             layers.size()));
        return;
    }
    // The layers searched are [first, last): with 3 layers, -1 gives 0 to 3 and 1 gives 1 to 2.
    // The range check above must come first, since these indices are used unchecked.
    const std::size_t first = layer < 0 ? 0 : static_cast<std::size_t>(layer);
    const std::size_t last = layer < 0 ? layers.size() : first + 1;
    for (std::size_t i = first; i < last; ++i) {
        const std::int32_t state = layers[i].FindState(stateName);
        if (state < 0) continue;
        const AnimationClip* clip = layers[i].states[static_cast<std::size_t>(state)].clip.Get();
        const double length = clip ? clip->Length() : 0;
        // A quarter of a 2 s clip enters at 0.5 s; a state without a clip enters at 0.
        Enter(i, state, std::clamp(normalizedTime, 0.0f, 1.0f) * length);
        Pose(i);
        return;
    }
    std::string names;
    for (std::size_t i = first; i < last; ++i)
        for (const AnimatorState& state : layers[i].states)
            names.append(names.empty() ? "" : ", ").append(state.name);
    Complain(fmt::format("no state \"{}\" on {}; there are: {}; nothing played", stateName,
                         layer < 0 ? std::string("any layer") : fmt::format("layer {}", layer), names));
}

// The pointer goes into _layers, so it holds only until Prepare next rebuilds them.
const Animator::LayerRun* Animator::FindLayer(std::int32_t layer) {
    if (!Prepare()) {
        Complain("no controller, so no layers; set its \"controller\" field");
        return nullptr;
    }
    if (layer < 0 || layer >= static_cast<std::int32_t>(_layers.size())) {
        Complain(fmt::format("no layer {}; the controller has {}", layer, _layers.size()));
        return nullptr;
    }
    return &_layers[static_cast<std::size_t>(layer)];
}

const std::string& Animator::CurrentStateName(std::int32_t layer) {
    const LayerRun* run = FindLayer(layer);
    if (!run) return NO_NAME;
    return _prepared->layers[static_cast<std::size_t>(layer)]
        .states[static_cast<std::size_t>(run->state)]
        .name;
}

float Animator::CurrentNormalizedTime(std::int32_t layer) {
    const LayerRun* run = FindLayer(layer);
    if (!run) return 0;
    const AnimatorState& state =
        _prepared->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(run->state)];
    const double length = state.clip ? state.clip->Length() : 0;
    // Divides the running time, not the wrapped clip time, so 3 s into a 2 s clip reads 1.5.
    return length > 0 ? static_cast<float>(run->time / length) : 0;
}

std::size_t Animator::LayerCount() {
    return Prepare() ? _layers.size() : 0;
}

// The indices need no check here, because loading fails on a condition whose parameter is unknown.
bool Animator::Holds(const StateTransition& transition) const {
    for (const TransitionCondition& condition : transition.conditions)
        if (_values[static_cast<std::size_t>(condition.parameterIndex)] != condition.value) return false;
    return true;
}

void Animator::Enter(std::size_t layer, std::int32_t state, double time) {
    _layers[layer].state = state;
    _layers[layer].time = time;
}

// Takes at most one transition, then adds the frame's time to whichever state is current by then,
// so a state just entered already moves on in this frame.
void Animator::Advance(std::size_t layer, double seconds) {
    const AnimatorLayer& description = _prepared->layers[layer];
    LayerRun& run = _layers[layer];
    const StateTransition* taken = nullptr;
    // Without the target test, a bool that stays true would re-enter the same state every frame
    // and keep it at its start.
    for (const StateTransition& transition : description.anyState)
        if (!taken && transition.target != run.state && Holds(transition)) taken = &transition;
    for (const StateTransition& transition :
         description.states[static_cast<std::size_t>(run.state)].transitions)
        if (!taken && Holds(transition)) taken = &transition;
    if (taken) {
        // The values are shared, so a trigger used up here is already unset for the later layers
        // of this frame.
        for (const TransitionCondition& condition : taken->conditions)
            if (_prepared->parameters[static_cast<std::size_t>(condition.parameterIndex)].kind ==
                ParameterKind::Trigger)
                _values[static_cast<std::size_t>(condition.parameterIndex)] = false;
        Enter(layer, taken->target, 0);
    }

    // run is a reference, so after a transition this is the new state, with its own speed and
    // clip.
    const AnimatorState& state = description.states[static_cast<std::size_t>(run.state)];
    run.time += seconds * state.speed;
    const double length = state.clip ? state.clip->Length() : 0;
    // With a 1 s clip, time going from 0.9 to 1.2 samples the pose at 1 and enters the next state
    // at 0.2. The length goes straight to Sample because ClipTime would wrap a looping clip back
    // to 0. Without a clip the length is 0, so a state that has a next one passes on at once. The
    // left-over time is not tested against the next state's length until the next frame.
    if (state.nextIndex < 0 || run.time < length) return;
    // The clip's end pose lands even when a long frame jumps past it.
    if (state.clip)
        run.bindings[static_cast<std::size_t>(run.state)].Sample(static_cast<float>(length), _angles);
    Enter(layer, state.nextIndex, run.time - length);
}

void Animator::Pose(std::size_t layer) {
    const LayerRun& run = _layers[layer];
    const AnimatorState& state = _prepared->layers[layer].states[static_cast<std::size_t>(run.state)];
    if (const AnimationClip* clip = state.clip.Get())
        run.bindings[static_cast<std::size_t>(run.state)].Sample(clip->ClipTime(run.time), _angles);
}

void Animator::Update() {
    if (!Prepare()) return;
    const double seconds = static_cast<double>(GetWorld().GetTime().DeltaTime()) * speed;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        // Each layer is posed before the next one advances, so a later layer's pose is written
        // over an earlier one's.
        Advance(i, seconds);
        Pose(i);
    }
}

}  // namespace engine
