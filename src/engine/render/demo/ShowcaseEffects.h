#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ImmediateDrawer.h"

namespace engine {
class Image;
class Polyline;
}  // namespace engine

namespace engine::demo {

// Demo behaviour: keeps its object's Polyline hanging as a slack rope from the raft's corner post to
// the `end` object, sagging in the middle and swaying a little.
class RopeSag : public engine::Component {
public:
    engine::Ref<engine::SceneObject> end;
    glm::vec3 start{1.5f, 0.55f, 1.5f};
    float sag = 0.45f;

protected:
    void AfterUpdate() override;
};

// Demo immediate drawer: the aim marker's row of discs, arching from the raft's front edge along
// +Z, growing and fading along the arch as it breathes in and out.
class AimMarkerDemo : public engine::ImmediateDrawer {
public:
    void Draw(const engine::RenderView& camera, engine::ImmediateCommand& command) override;
};

// Demo behaviour: runs its object's Image's fill from empty to full every `period` seconds.
class FillCycle : public engine::Component {
public:
    float period = 6;

protected:
    void Update() override;
};

}  // namespace engine::demo
