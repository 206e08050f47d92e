#pragma once

#include "engine/core/Ref.h"
#include "game/flow/ILoader.h"
#include "game/flow/LoaderView.h"
#include "game/flow/Singleton.h"

namespace game {

// The loader scene's component (build index 0): on its first frame it moves its bar to 0.25, loads
// the game scene (build index 1) additively with activation held back, and lets it activate once it
// is 90 % loaded, after moving the bar to 0.5. G then drives the bar on and closes it.
class Loader final : public Singleton<Loader>, public ILoader {
public:
    template <class V>
    static void Fields(V& v) {
        v("_view", &Loader::_view);
    }

    // Moves the bar from its current Amount to `progress` over `time` seconds (a linear tween).
    // Without a view it only takes the time.
    engine::Routine Load(float time, float progress) override;
    // Unloads the loader scene and hides the loader's screen (its canvas) when more than one scene is
    // loaded; otherwise nothing.
    void Close() override;

    LoaderView* View() const { return _view.Get(); }

protected:
    void OnFirstFrame() override;

private:
    engine::Routine LoadGameScene();

    engine::Ref<LoaderView> _view;
};

}  // namespace game
