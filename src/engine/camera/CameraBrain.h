#pragma once

#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;

// Sits beside a Camera (on the main camera's object) and makes it show the virtual cameras: after
// every frame's updates, routines and tweens it moves every enabled virtual camera (see
// VirtualCamera), then gives its camera the pose and lens of the one of highest priority. When that
// one changes, it blends from what the camera showed to the new one over the blend's time in
// seconds of scaled game time along its ease, following the new camera as it moves; after exactly
// that time the camera shows the new one exactly. The blend is the first of customBlends naming
// the camera shown (or blended to) before and the new one (see BlendBetween), else `blend`; it is
// taken when the switch happens and kept until it ends. The first virtual camera it ever shows is
// cut to. While no virtual camera is enabled the camera keeps its last pose. Without a Camera on
// its object it does nothing and says so once on the platform log.
class CameraBrain : public Component {
public:
    CameraBlend blend;
    std::vector<CameraCustomBlend> customBlends;

    template <class V>
    static void Fields(V& v) {
        v("blend", &CameraBrain::blend);
        v("customBlends", &CameraBrain::customBlends);
    }

    // The blend from the virtual camera `from` (null for none) to `to`: the first custom blend whose
    // `from` and `to` are empty or the names of those cameras' objects, else `blend`.
    const CameraBlend& BlendBetween(const VirtualCamera* from, const VirtualCamera& to) const;

    // The virtual camera it shows or blends to, or null.
    VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blending; }

protected:
    void AfterUpdate() override;

private:
    Ref<VirtualCamera> _active;
    Ref<VirtualCamera> _from;  // the camera blended from, while it stays enabled
    CameraState _fromState;
    CameraBlend _blend;  // the blend under way
    bool _blending = false;
    bool _shown = false;
    float _elapsed = 0;
    bool _reportedNoCamera = false;
};

}  // namespace engine
