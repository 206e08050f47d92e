#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A two-state visual switch for scenes and animations: `active` shows in the on state, `disable` in
// the off state.
class WaveBlock final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> active;
    engine::Ref<engine::SceneObject> disable;

    template <class V>
    static void Fields(V& v) {
        v("active", &WaveBlock::active);
        v("disable", &WaveBlock::disable);
    }

    void SetActive(bool state) {
        if (active) active->SetActive(state);
        if (disable) disable->SetActive(!state);
    }
};

}  // namespace game
