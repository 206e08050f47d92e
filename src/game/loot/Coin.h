#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// A coin that flies to a spot and on to the coin counter: Init bounces it along an arc to the
// target in `_flyTime` seconds (spinning about its right axis by `_minSpeed`..`_maxSpeed` degrees a
// frame), lays it flat and spins it about its forward axis for a second, then carries it in half a
// second to the bottom-left corner of the main camera's view, raises OnEndOfMovement and destroys
// it. Without a main camera it skips that last leg. Heights and bounces are world units.
class Coin final : public engine::Component {
public:
    static constexpr float BOUNCE_AFTER = 0.36f;
    static constexpr float LANDED_TIME = 1;
    static constexpr float TO_COUNTER_TIME = 0.5f;

    engine::Event<> OnEndOfMovement;

    float _flyTime = 1;
    float _minHeigth = 0.8f, _maxHeigth = 1.2f;
    float _minBounce = 0.2f, _maxBounce = 0.66f;
    float _minSpeed = 1, _maxSpeed = 10;
    // Degrees a frame while it lies landed.
    float _rotateSpeed = 3;
    // Its visibility flips when the coin is created and again when it lands.
    engine::Ref<engine::SceneObject> _shadow;
    glm::vec3 _startPos{0, 0, 0};

    template <class V>
    static void Fields(V& v) {
        v("_flyTime", &Coin::_flyTime);
        v("_minHeigth", &Coin::_minHeigth);
        v("_maxHeigth", &Coin::_maxHeigth);
        v("_minBounce", &Coin::_minBounce);
        v("_maxBounce", &Coin::_maxBounce);
        v("_minSpeed", &Coin::_minSpeed);
        v("_maxSpeed", &Coin::_maxSpeed);
        v("_rotateSpeed", &Coin::_rotateSpeed);
        v("_shadow", &Coin::_shadow);
        v("_startPos", &Coin::_startPos);
    }

    void OnCreate() override;
    // Records the coin's position as `_startPos` and starts the flight to the world point `target`.
    void Init(const glm::vec3& target);

private:
    engine::Routine Flight(glm::vec3 target);
    void FlipShadow();
    // Turns about its own axis by `degrees`.
    void Turn(const glm::vec3& axis, float degrees);
};

}  // namespace game
