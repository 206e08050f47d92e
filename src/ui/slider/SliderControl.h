#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiRect.h"
#include "ui/slider/CustomSlider.h"
#include "ui/slider/SliderHandle.h"
#include "ui/slider/SliderItem.h"

namespace ui {

// A segmented selector: one to three items over a horizontal slider. Tapping an item or dragging
// the handle picks one; the handle snaps to it (gliding at SLIDER_SPEED once released), takes its
// picture, and OnSelectedState reports the state value attached to it. Its parts are found by path
// under its object when it is created (see the template "UI/Widgets/SliderControl").
class SliderControl final : public engine::Component {
public:
    // Slider units per second.
    static constexpr float SLIDER_SPEED = 20;

    engine::Event<std::uint32_t> OnSelectedState;

    // Rebuilds the selector for these distinct states, in order: an item for each of the first
    // three, a background and a foreground circle for every one; line and slider sized a frame
    // later, once the layout has placed the circles. No item is active afterwards.
    void SetControlStates(std::span<const std::uint32_t> states);
    // Makes the item of that state the only active one, without an event; nothing for an unknown
    // state.
    void SetActiveItemForState(std::uint32_t state);

    // The item of a state, in insertion order; null for none.
    SliderItem* ItemFor(std::uint32_t state) const;
    std::size_t ItemCount() const { return _itemsDictionary.size(); }
    std::size_t CircleCount() const { return _circlesBackground.size(); }
    CustomSlider* GetSlider() const { return _slider.Get(); }
    engine::UiRect* Line() const { return _backgroundLine.Get(); }
    // The state of the first item whose value range holds `value`; none when no item does.
    std::optional<std::uint32_t> StateAt(float value) const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void OnItemClick(SliderItem& item);
    void MakeOnlyActive(SliderItem& item);
    SliderItem* ActiveItem() const;
    std::int32_t IndexOf(const SliderItem& item) const;
    float CircleSpan() const;
    engine::Routine ResizeLine();
    engine::Routine ResizeSlider();

    engine::Ref<engine::Transform> _circleBackgroundsParent, _circleForegroundsParent;
    engine::Ref<engine::SceneObject> _circleBackgroundTemplate, _circleForegroundTemplate;
    std::vector<engine::Ref<engine::SceneObject>> _circlesForeground, _circlesBackground;
    engine::Ref<engine::UiRect> _backgroundLine;
    engine::Ref<engine::SceneObject> _itemTemplate;
    engine::Ref<CustomSlider> _slider;
    engine::Ref<SliderHandle> _handle;
    std::vector<std::pair<std::uint32_t, engine::Ref<SliderItem>>> _itemsDictionary;
};

}  // namespace ui
