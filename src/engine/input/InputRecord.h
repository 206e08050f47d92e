#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/reflect/EnumCodec.h"

namespace engine {

enum class InputSource : std::uint8_t { Mouse, Touch };
enum class InputPhase : std::uint8_t { Down, Move, Up };

constexpr auto EnumNames(InputSource) {
    return std::to_array<EnumName<InputSource>>(
        {{InputSource::Mouse, "Mouse"}, {InputSource::Touch, "Touch"}});
}
constexpr auto EnumNames(InputPhase) {
    return std::to_array<EnumName<InputPhase>>(
        {{InputPhase::Down, "Down"}, {InputPhase::Move, "Move"}, {InputPhase::Up, "Up"}});
}

// One pointer event as the input layer takes it, whoever made it: the windowed app from SDL's events
// (FromSdlEvent), a script, the autoplay bot or an input replay. All of them push the same records
// into FingerInput's queue, so they all drive the game through the same path. Its fields read and
// write as JSON like any reflected record.
struct InputRecord {
    InputSource source = InputSource::Touch;
    InputPhase phase = InputPhase::Down;
    // The touch device, or 0 for the mouse.
    std::int64_t device = 0;
    // The finger on that device, or the mouse button (1: left).
    std::int64_t finger = 0;
    // Screen pixels from the top-left corner, y down.
    glm::vec2 position{0, 0};

    bool operator==(const InputRecord&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("source", &InputRecord::source);
        v("phase", &InputRecord::phase);
        v("device", &InputRecord::device);
        v("finger", &InputRecord::finger);
        v("position", &InputRecord::position);
    }
};

}  // namespace engine
