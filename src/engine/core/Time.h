#pragma once

#include <cstdint>

namespace engine {

// The world's clock. Scaled values follow the time scale, unscaled ones follow the frame driver
// (real time windowed, a fixed step headless). Every wait of the engine measures scaled time, so a
// time scale of 0 freezes them all. Values change only when a frame starts.
class Time {
public:
    // Scaled seconds since the world started.
    double GameTime() const { return _gameTime; }
    // Scaled seconds of the current frame: unscaled frame time times the time scale.
    float DeltaTime() const { return _deltaTime; }
    // Real or fixed seconds since the world started and of the current frame, scale ignored.
    double UnscaledTime() const { return _unscaledTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Frames started so far: 0 before the first frame, 1 during the first.
    std::uint64_t FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    // Takes effect from the next frame's time step. A negative or non-finite scale is refused with
    // an error on the platform log and the scale is kept.
    void SetTimeScale(float scale);

private:
    friend class World;
    void Advance(float unscaledDeltaSeconds);

    double _gameTime = 0, _unscaledTime = 0;
    float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1;
    std::uint64_t _frameCount = 0;
};

}  // namespace engine
