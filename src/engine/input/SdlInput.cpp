/*
 * Turns one SDL event into at most one InputRecord, keeping no state between calls. Mouse and
 * touch coordinates arrive in different units and both leave as screen pixels, so later code need
 * not tell them apart.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

namespace engine {
namespace {

glm::vec2 MouseToScreen(std::int32_t x, std::int32_t y, glm::vec2 windowPoints, glm::vec2 screenPixels) {
    // An axis whose window size is 0 or less keeps scale 1, which avoids a division by zero. With
    // 800 points across 1600 pixels the scale is 2, so x = 100 becomes 200.
    const glm::vec2 scale{windowPoints.x > 0 ? screenPixels.x / windowPoints.x : 1,
                          windowPoints.y > 0 ? screenPixels.y / windowPoints.y : 1};
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
}

}  // namespace

std::optional<InputRecord> FromSdlEvent(const SDL_Event& event, glm::vec2 windowPoints,
                                        glm::vec2 screenPixels) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
            // Device 0 and SDL_BUTTON_LEFT must match those of the motion record below, or moves
            // would not find the finger this press put down.
            return InputRecord{
                InputSource::Mouse, event.type == SDL_MOUSEBUTTONDOWN ? InputPhase::Down : InputPhase::Up, 0,
                SDL_BUTTON_LEFT, MouseToScreen(button.x, button.y, windowPoints, screenPixels)};
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& motion = event.motion;
            // The state mask holds the buttons down during the motion, so plain hovering yields no
            // record.
            if (motion.which == SDL_TOUCH_MOUSEID || !(motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return InputRecord{InputSource::Mouse, InputPhase::Move, 0, SDL_BUTTON_LEFT,
                               MouseToScreen(motion.x, motion.y, windowPoints, screenPixels)};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const SDL_TouchFingerEvent& touch = event.tfinger;
            if (touch.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
            const InputPhase phase = event.type == SDL_FINGERDOWN ? InputPhase::Down
                                     : event.type == SDL_FINGERUP ? InputPhase::Up
                                                                  : InputPhase::Move;
            // Touch fractions need no window size: 0.25 across 1600 pixels is 400.
            return InputRecord{InputSource::Touch, phase, touch.touchId, touch.fingerId,
                               glm::vec2(touch.x, touch.y) * screenPixels};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace engine
