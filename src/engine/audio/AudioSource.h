#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/reflect/Bounded.h"
#include "engine/reflect/ResourceRef.h"

namespace engine {

struct PitchRange {
    static constexpr bool Accepts(double value) { return value >= 0.05 && value <= 4; }
    static constexpr std::string_view EXPECTED = "in 0.05..4";
};

// Plays a clip. With the audio device (a world that is not headless, on a machine with sound) it
// is an OpenAL source and is-playing follows the mixer; without one it keeps the same state
// silently and is-playing follows the clip's length in scaled game time (pitch applied). A change
// of volume, pitch or loop takes effect at the next frame (or the next Play); a new clip at the
// next Play. Disabling the component or its object stops it; enabling it with `playOnAwake`
// plays. Main thread only.
class AudioSource : public Component {
public:
    ResourceRef<AudioClip> clip;
    Bounded<float, UnitInterval> volume = 1;
    Bounded<float, PitchRange> pitch = 1;
    bool loop = false;
    bool playOnAwake = true;

    template <class V>
    static void Fields(V& v) {
        v("clip", &AudioSource::clip);
        v("volume", &AudioSource::volume);
        v("pitch", &AudioSource::pitch);
        v("loop", &AudioSource::loop);
        v("playOnAwake", &AudioSource::playOnAwake);
    }

    // Plays the clip from its start, also when it is playing already; at once. Without a clip: one
    // error line naming the object, and nothing plays.
    void Play();
    // Stops and rewinds; at once.
    void Stop();
    // Holds a playing source where it is, until UnPause; nothing when it is not playing.
    void Pause();
    void UnPause();
    // Playing now: started, not stopped or paused by Pause, and either looping or not at the clip's
    // end yet. A source held by AudioListener::PauseAll still counts as playing.
    bool IsPlaying() const;
    bool IsPaused() const { return _state == State::Paused; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    friend class AudioListener;
    enum class State { Stopped, Playing, Paused };

    void HoldForListener(bool hold);
    void ApplySettings();
    double ClipPosition() const;
    void StartClock();
    void StopClock();

    State _state = State::Stopped;
    std::shared_ptr<const AudioClip> _playing;
    std::uint32_t _source = 0;  // the device's source, made on first play
    bool _audible = false;      // this play goes through the device
    // The silent clock: seconds of clip played, counted in scaled game time.
    double _clockBase = 0, _clockStart = 0;
    bool _clockRunning = false;
    float _clockPitch = 1;
};

}  // namespace engine
