/*
 * Checks how FromSdlEvent turns raw SDL events into the engine's input records. Small builders
 * make zeroed events, and the tests pass them in with the window's size in points and in pixels.
 * The first test takes events one at a time and compares whole records; the second runs a stream
 * in which SDL's emulation doubles each press, and expects the echoes, marked by SDL's reserved
 * device ids, to yield nothing.
 */
#include "engine/input/SdlInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

namespace engine {
namespace {

// A window of 540 x 960 points drawn at 1080 x 1920 pixels.
constexpr glm::vec2 POINTS{540, 960};
constexpr glm::vec2 PIXELS{1080, 1920};

// Mouse positions are in window points, so the expected pixel position is twice the one given
// here. A `which` of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks an event that SDL
// made from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, Sint32 x, Sint32 y, Uint32 which = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// `state` is the mask of buttons held during the motion, not a button number: SDL_BUTTON_LMASK
// makes a drag, 0 a hover.
SDL_Event MouseMotion(Sint32 x, Sint32 y, Uint32 state, Uint32 which = 0) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.state = state;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger positions are fractions of the window, so they scale by the pixel size alone: x 0.5 of
// 1080 gives 540, y 0.25 of 1920 gives 480.
SDL_Event Touch(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

TEST(FromSdlEvent, TurnsPointerEventsIntoRecordsInScreenPixels) {
    struct Case {
        const char* name;
        SDL_Event event;
        std::optional<InputRecord> expected;
    } const cases[] = {
        {"left press", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200),
         InputRecord{InputSource::Mouse, InputPhase::Down, 0, 1, {200, 400}}},
        {"left release", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20),
         InputRecord{InputSource::Mouse, InputPhase::Up, 0, 1, {20, 40}}},
        {"drag with the left button", MouseMotion(5, 6, SDL_BUTTON_LMASK),
         InputRecord{InputSource::Mouse, InputPhase::Move, 0, 1, {10, 12}}},
        {"hover", MouseMotion(5, 6, 0), std::nullopt},
        {"right press", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), std::nullopt},
        {"touch down", Touch(SDL_FINGERDOWN, 7, 3, 0.5f, 0.25f),
         InputRecord{InputSource::Touch, InputPhase::Down, 7, 3, {540, 480}}},
        {"touch motion", Touch(SDL_FINGERMOTION, 7, 3, 0.1f, 1),
         InputRecord{InputSource::Touch, InputPhase::Move, 7, 3, {108, 1920}}},
        {"touch up", Touch(SDL_FINGERUP, 7, 3, 0, 0),
         InputRecord{InputSource::Touch, InputPhase::Up, 7, 3, {0, 0}}},
        {"a key",
         [] {
             SDL_Event event{};
             event.type = SDL_KEYDOWN;
             return event;
         }(),
         std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FromSdlEvent(c.event, POINTS, PIXELS), c.expected) << c.name;
}

// With both emulations on, SDL delivers a touch together with the mouse event it makes of it, and a
// mouse press together with the touch it makes of it.
TEST(FromSdlEvent, KeepsEachPressOnceUnderSdlsEmulation) {
    // Ten events in pairs, the original first and its echo second. An echo has the same position
    // in the other unit: the touch at 0.6 of the width is the mouse at 324 of 540 points.
    const SDL_Event stream[] = {
        Touch(SDL_FINGERDOWN, 7, 1, 0.5f, 0.5f),
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 480, SDL_TOUCH_MOUSEID),
        Touch(SDL_FINGERMOTION, 7, 1, 0.6f, 0.5f),
        MouseMotion(324, 480, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID),
        Touch(SDL_FINGERUP, 7, 1, 0.6f, 0.5f),
        MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 324, 480, SDL_TOUCH_MOUSEID),
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),
        Touch(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 10.0f / 540, 10.0f / 960),
        MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10),
        Touch(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 10.0f / 540, 10.0f / 960),
    };
    std::vector<InputRecord> records;
    for (const SDL_Event& event : stream)
        if (auto record = FromSdlEvent(event, POINTS, PIXELS)) records.push_back(*record);
    // Three touch records and two mouse records remain. ASSERT stops the test on a wrong count,
    // because the lines below index into the vector.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].source, InputSource::Touch);
    EXPECT_EQ(records[1].phase, InputPhase::Move);
    EXPECT_EQ(records[2].phase, InputPhase::Up);
    EXPECT_EQ(records[3], (InputRecord{InputSource::Mouse, InputPhase::Down, 0, 1, {20, 20}}));
    EXPECT_EQ(records[4].phase, InputPhase::Up);
}

}  // namespace
}  // namespace engine
