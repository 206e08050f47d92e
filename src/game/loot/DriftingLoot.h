#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Template.h"
#include "game/player/ILoot.h"

namespace game {

// What boards and cups share: on the first frame a random tilt (pitch -30..30, yaw 0..180 degrees)
// and the start of drifting; while drifting, each frame a move of `speed` world units per second
// toward -Z in world space; `grabFx` where the hook catches it.
class DriftingLoot : public engine::Component, public ILoot {
public:
    engine::ResourceRef<engine::Template> grabFx;

    // World units per second; set by the level.
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }
    bool IsMoving() const { return _moving; }
    engine::Transform* WaterTransform() const { return _waterTransform.Get(); }

protected:
    void OnFirstFrame() override;
    void Update() override;
    // Stops drifting, moves to `layer` and shows the grab effect.
    void Caught(std::int32_t layer);

    engine::Ref<engine::Transform> _waterTransform;
    float _speed = 0;
    bool _moving = false;
};

}  // namespace game
