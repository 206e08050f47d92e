#pragma once

#include <vector>

namespace engine {

class AudioSource;

// What every source is heard through: an overall volume, and a pause of all sound for when the
// application is paused or its window minimised. Both belong to the current world: a new world
// starts at volume 1, not paused. Main thread only.
class AudioListener {
public:
    // 0..1 (clamped), applied to everything at once.
    static void SetVolume(float volume);
    static float Volume() { return _volume; }

    // Pauses every source that is playing, at once, and holds sources played afterwards at their
    // start; ResumeAll lets them all go on from where they were. A source paused by this still
    // counts as playing; its clock (with no device: game time) stands meanwhile. Pausing twice is
    // pausing once.
    static void PauseAll();
    static void ResumeAll();
    static bool IsPausedAll() { return _pausedAll; }

private:
    friend class AudioSource;
    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);

    static inline float _volume = 1;
    static inline bool _pausedAll = false;
    static inline std::vector<AudioSource*> _sources;
};

}  // namespace engine
