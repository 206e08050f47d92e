#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/Window.h"

namespace ui {

// The loading screen: a bar that fills while the session loads a level, a rope that empties as it
// fills and a shark that swims along it.
class LoadWindow final : public Window {
public:
    template <class V>
    static void Fields(V& v) {
        v("_loadFiller", &LoadWindow::_loadFiller);
        v("_loadFillerRope", &LoadWindow::_loadFillerRope);
        v("_loadFillerShark", &LoadWindow::_loadFillerShark);
    }

    bool NeedShowBackground() const override { return false; }
    int ZOrder() const override { return -10; }

    // Moves the bar from its present fill to `progress` (0..1) in `time` seconds of scaled game
    // time; the rope fill is always 1 minus the bar's and the shark's horizontal pivot the bar's.
    // Ends on exactly `progress`.
    engine::Routine Load(float time, float progress);

    float Progress() const { return _loadFiller ? _loadFiller->FillAmount() : 0; }

protected:
    void OnShowed() override;

private:
    void Set(float value);

    engine::Ref<engine::Image> _loadFiller;
    engine::Ref<engine::Image> _loadFillerRope;
    engine::Ref<engine::UiRect> _loadFillerShark;
};

}  // namespace ui
