/*
 * Loads an animator controller from JSON and looks up its states and parameters by name or id.
 * Load checks the type key, reads the fields, and lets Checker verify the names and turn them into
 * indices; only then does it record the file and compute the parameter ids. Any failure throws, so
 * a controller that is returned has its references resolved, and the Animator can index with them
 * unchecked. The lookups scan from the front and answer the first match.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include "engine/anim/ParameterId.h"
#include "engine/reflect/FieldCodecs.h"

namespace engine {
namespace {

constexpr std::string_view TYPE = "AnimatorController";

// Walks the controller in the shape of its JSON and keeps the context's pointer in step through
// nested scopes, so that an error names the exact place. It also writes the resolved indices into
// the controller, which is why it holds a mutable reference.
class Checker {
public:
    Checker(AnimatorController& controller, ReadContext& context)
        : _controller(controller), _context(context) {}

    void Check() {
        {
            // The enclosing block ends this scope before "layers" opens; otherwise layer errors
            // would be placed under "parameters".
            JsonPointer::Scope parameters(_context.pointer, std::string_view("parameters"));
            for (std::size_t i = 0; i < _controller.parameters.size(); ++i) {
                JsonPointer::Scope scope(_context.pointer, i);
                const AnimatorParameter& parameter = _controller.parameters[i];
                CheckName(parameter.name, "parameter");
                // The lookup finds the first holder of a name, so a later duplicate gets a foreign
                // index: with names a, b, a, entry 2 finds 0 and fails.
                if (_controller.FindParameter(parameter.name) != static_cast<std::int32_t>(i))
                    Fail("name", fmt::format("expected a parameter name used once, got \"{}\" again",
                                             parameter.name));
                if (parameter.kind == ParameterKind::Trigger && parameter.value)
                    Fail("value", "expected false or nothing: a trigger starts unset");
            }
        }
        JsonPointer::Scope layers(_context.pointer, std::string_view("layers"));
        if (_controller.layers.empty()) _context.Fail("expected at least one layer, got none");
        for (std::size_t i = 0; i < _controller.layers.size(); ++i) {
            JsonPointer::Scope scope(_context.pointer, i);
            CheckLayer(_controller.layers[i]);
        }
    }

private:
    // State names are proved unique before any reference is resolved, since resolving takes the
    // first match. The "states" scope is opened twice because "defaultState" lies beside it, not
    // inside it.
    void CheckLayer(AnimatorLayer& layer) {
        if (layer.states.empty()) Fail("states", "expected at least one state, got none");
        {
            JsonPointer::Scope states(_context.pointer, std::string_view("states"));
            for (std::size_t i = 0; i < layer.states.size(); ++i) {
                JsonPointer::Scope scope(_context.pointer, i);
                const std::string& name = layer.states[i].name;
                CheckName(name, "state");
                if (layer.FindState(name) != static_cast<std::int32_t>(i))
                    Fail("name",
                         fmt::format("expected a state name used once in its layer, got \"{}\" again", name));
            }
        }
        // Left empty, defaultIndex stays 0, which is valid because a layer without states has
        // already failed.
        if (!layer.defaultState.empty())
            layer.defaultIndex = ResolveState(layer, layer.defaultState, "defaultState");
        {
            JsonPointer::Scope states(_context.pointer, std::string_view("states"));
            for (std::size_t i = 0; i < layer.states.size(); ++i) {
                JsonPointer::Scope scope(_context.pointer, i);
                AnimatorState& state = layer.states[i];
                // Left empty, nextIndex stays -1, which Animator::Advance takes as staying in the
                // state.
                if (!state.next.empty()) state.nextIndex = ResolveState(layer, state.next, "next");
                CheckTransitions(layer, state.transitions, "transitions");
            }
        }
        CheckTransitions(layer, layer.anyState, "anyState");
    }

    // The transitions are part of the same layer that is passed as const. That works because only
    // targets and parameter indices are written here, never the state names that the lookups read.
    void CheckTransitions(const AnimatorLayer& layer, std::vector<StateTransition>& transitions,
                          std::string_view key) {
        JsonPointer::Scope list(_context.pointer, key);
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            JsonPointer::Scope scope(_context.pointer, i);
            StateTransition& transition = transitions[i];
            transition.target = ResolveState(layer, transition.to, "to");
            JsonPointer::Scope conditions(_context.pointer, std::string_view("conditions"));
            for (std::size_t c = 0; c < transition.conditions.size(); ++c) {
                JsonPointer::Scope at(_context.pointer, c);
                TransitionCondition& condition = transition.conditions[c];
                // The lookup has to go by name: the id table is still empty while the checks run.
                condition.parameterIndex = _controller.FindParameter(condition.parameter);
                if (condition.parameterIndex < 0)
                    Fail("parameter",
                         fmt::format("expected one of the controller's parameters ({}), got \"{}\"",
                                     ParameterNames(), condition.parameter));
                // Indexing is valid here because Fail does not return for an unknown parameter. A
                // trigger condition asking for false would hold whenever the trigger is unset, so
                // it is refused.
                if (_controller.parameters[static_cast<std::size_t>(condition.parameterIndex)].kind ==
                        ParameterKind::Trigger &&
                    !condition.value)
                    Fail("value",
                         fmt::format(
                             "expected true or nothing: \"{}\" is a trigger, which only holds when set",
                             condition.parameter));
            }
        }
    }

    // Never returns -1: an unknown name fails with the layer's state names listed, under the key
    // that held the reference.
    std::int32_t ResolveState(const AnimatorLayer& layer, const std::string& name, std::string_view key) {
        const std::int32_t index = layer.FindState(name);
        if (index < 0) {
            std::string names;
            for (const AnimatorState& state : layer.states)
                names.append(names.empty() ? "" : ", ").append(state.name);
            Fail(key, fmt::format("expected a state of this layer ({}), got \"{}\"", names, name));
        }
        return index;
    }

    std::string ParameterNames() const {
        std::string names;
        for (const AnimatorParameter& parameter : _controller.parameters)
            names.append(names.empty() ? "" : ", ").append(parameter.name);
        return names.empty() ? "none" : names;
    }

    void CheckName(const std::string& name, std::string_view what) {
        if (name.empty()) Fail("name", fmt::format("expected a {} name, got none", what));
    }

    // Adds the key to the pointer just for the error, so callers must already be inside the scope
    // of the object that has that key.
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) {
        JsonPointer::Scope scope(_context.pointer, key);
        _context.Fail(problem);
    }

    AnimatorController& _controller;
    ReadContext& _context;
};

}  // namespace

std::int32_t AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t AnimatorController::FindParameter(std::int32_t id) const {
    // Entry i belongs to parameter i, so the position found here also indexes parameters and the
    // Animator's values.
    for (std::size_t i = 0; i < _parameterIds.size(); ++i)
        if (_parameterIds[i] == id) return static_cast<std::int32_t>(i);
    return -1;
}

std::shared_ptr<const void> AnimatorController::Load(const nlohmann::json& document, ReadContext& context) {
    if (!document.is_object()) context.FailExpected("an object", document);
    const auto type = document.find("type");
    // A missing key is reported at the document itself, a wrong value at "type" below.
    if (type == document.end()) context.Fail(fmt::format("expected a \"type\" key naming \"{}\"", TYPE));
    {
        JsonPointer::Scope scope(context.pointer, std::string_view("type"));
        if (!type->is_string() || *type != TYPE)
            context.Fail(fmt::format("expected \"{}\", got {}", TYPE, type->dump()));
    }
    auto controller = std::make_shared<AnimatorController>();
    ReadFields(document, *controller, context, {"type"});
    Checker(*controller, context).Check();
    controller->_file = std::string(context.file);
    // Filled in parameter order, one id for each, to keep the two lists parallel. The controller
    // is shared as const once returned, so this is the last point at which it can be changed.
    for (const AnimatorParameter& parameter : controller->parameters)
        controller->_parameterIds.push_back(ParameterId(parameter.name));
    return controller;
}

}  // namespace engine
