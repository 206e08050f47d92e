#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/Window.h"
#include "ui/slider/SliderControl.h"

namespace ui {

// A window that shows a SliderControl (child "View/SliderControl") for a list of state values and
// reports the pick through OnButtonClick. Showing drops every OnButtonClick subscriber, so
// subscribe after each show; showing it again while visible rebuilds the selector.
class SliderControlWindow final : public ParameterWindow<const std::vector<std::uint32_t>&> {
public:
    engine::Event<std::uint32_t> OnButtonClick;

    bool NeedShowBackground() const override { return false; }
    int ZOrder() const override { return 4; }
    SliderControl* Control() const { return _control.Get(); }

protected:
    void OnCreate() override;
    void OnShow(const std::vector<std::uint32_t>& states) override;
    void OnHided() override;

private:
    void OnSelectedStateHandler(std::uint32_t state) { OnButtonClick.Raise(state); }

    engine::Ref<SliderControl> _control;
};

}  // namespace ui
