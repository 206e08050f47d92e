/*
 * Builds the selector's items and circles from templates, then keeps the slider value and the
 * active item in step. Item i sits at slider value i, so the order of _itemsDictionary links
 * value, state and item. While the handle is held, Update turns the slider value into a pick; once
 * it is released, Update moves the value towards the active item's index instead. Taps, drags and
 * SetActiveItemForState all switch items through MakeOnlyActive, but only taps and drags raise
 * OnSelectedState. The active item is not stored: it is read back from the items' images.
 */
#include "ui/slider/SliderControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/reflect/Instantiate.h"

namespace ui {
namespace {

// The slider's width beyond the span of the circles, matching the selector's template.
constexpr float SLIDER_EXTRA_WIDTH = 217;
constexpr std::size_t MAX_ITEMS = 3;

engine::Transform* Child(const engine::Transform& root, const char* path) {
    return root.Find(path);
}

template <class T>
engine::Ref<T> ComponentAt(const engine::Transform& root, const char* path) {
    engine::Transform* node = Child(root, path);
    return engine::Ref<T>(node ? node->GetSceneObject().template GetComponent<T>() : nullptr);
}

}  // namespace

void SliderControl::OnCreate() {
    const engine::Transform& root = GetTransform();
    if (engine::Transform* item = Child(root, "ItemsPanel/Items/ItemTemplate"))
        _itemTemplate = engine::Ref(&item->GetSceneObject());
    _slider = ComponentAt<CustomSlider>(root, "Slider");
    _handle = ComponentAt<SliderHandle>(root, "Slider/Handle Slide Area/Handle");
    _circleBackgroundsParent = engine::Ref(Child(root, "ItemsPanel/Background/CircleBackgrounds"));
    _circleForegroundsParent = engine::Ref(Child(root, "ItemsPanel/Background/CircleForegrounds"));
    _backgroundLine = ComponentAt<engine::UiRect>(root, "ItemsPanel/Background/Line");
    for (auto [parent, circle] : {std::pair{&_circleBackgroundsParent, &_circleBackgroundTemplate},
                                  std::pair{&_circleForegroundsParent, &_circleForegroundTemplate}})
        if (*parent)
            if (engine::Transform* found = (*parent)->Find("CircleTemplate")) {
                *circle = engine::Ref(&found->GetSceneObject());
                // The circle templates stay off so that only their clones show, which is why
                // SetControlStates switches each clone on.
                found->GetSceneObject().SetActive(false);
            }
}

void SliderControl::SetControlStates(std::span<const std::uint32_t> states) {
    engine::World& world = GetWorld();
    if (!_itemsDictionary.empty()) {
        for (auto& [state, item] : _itemsDictionary)
            if (item) world.Destroy(item->GetSceneObject());
        _itemsDictionary.clear();
        for (auto* circles : {&_circlesBackground, &_circlesForeground})
            for (auto circle = circles->rbegin(); circle != circles->rend(); ++circle)
                if (*circle) world.Destroy(**circle);
    }
    _circlesBackground.clear();
    _circlesForeground.clear();

    if (_itemTemplate) {
        engine::Transform* parent = _itemTemplate->GetTransform().Parent();
        for (std::size_t i = 0; i < states.size() && i < MAX_ITEMS; ++i) {
            engine::SceneObject& clone = engine::Instantiate(*_itemTemplate, parent);
            SliderItem& item = clone.AddComponent<SliderItem>();
            clone.SetActive(true);
            _itemsDictionary.emplace_back(states[i], engine::Ref<SliderItem>(&item));
        }
    }
    for (auto [circle, into] : {std::pair{&_circleBackgroundTemplate, &_circlesBackground},
                                std::pair{&_circleForegroundTemplate, &_circlesForeground}}) {
        if (!*circle) continue;
        for (std::size_t i = 0; i < states.size(); ++i) {
            engine::SceneObject& clone = engine::Instantiate(**circle, (*circle)->GetTransform().Parent());
            clone.SetActive(true);
            into->emplace_back(&clone);
        }
    }
    // Both routines wait a frame before they read the circle list, so after two rebuilds in one
    // frame they measure the latest circles.
    StartRoutine(ResizeLine());
    StartRoutine(ResizeSlider());
    for (auto& [state, item] : _itemsDictionary) item->OnClick.Add(this, &SliderControl::OnItemClick);
    if (_itemTemplate) _itemTemplate->SetActive(false);
}

// Measured between the first and last background circles: x positions of -150 and 150 give 300,
// and a single circle gives 0.
float SliderControl::CircleSpan() const {
    if (_circlesBackground.empty() || !_circlesBackground.front() || !_circlesBackground.back()) return 0;
    const engine::UiRect* first = _circlesBackground.front()->GetComponent<engine::UiRect>();
    const engine::UiRect* last = _circlesBackground.back()->GetComponent<engine::UiRect>();
    return first && last ? std::abs(last->AnchoredPosition().x - first->AnchoredPosition().x) : 0;
}

engine::Routine SliderControl::ResizeLine() {
    co_await engine::NextFrame();
    if (_backgroundLine) _backgroundLine->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, CircleSpan());
}

engine::Routine SliderControl::ResizeSlider() {
    co_await engine::NextFrame();
    if (!_slider) co_return;
    const bool any = !_circlesBackground.empty();
    if (engine::UiRect* rect = _slider->GetRect())
        rect->SetSizeWithCurrentAnchors(engine::Axis::Horizontal,
                                        any ? CircleSpan() + SLIDER_EXTRA_WIDTH : 0);
    // Three circles give a maximum of 2, so the far end of the slider is the index of the last
    // circle.
    _slider->SetMaxValue(any ? static_cast<float>(_circlesBackground.size() - 1) : 0);
}

std::optional<std::uint32_t> SliderControl::StateAt(float value) const {
    const std::size_t count = _itemsDictionary.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float index = static_cast<float>(i);
        const float low = i == 0 ? 0 : index - 0.5f;
        // With three items the ranges are 0 to 0.5, 0.5 to 1.5 and 1.5 to 2. Both ends are
        // inclusive, so a value of exactly 0.5 goes to the first item, which is tested first.
        const float high = i == 0 ? 0.5f : (i + 1 == count ? index : index + 0.5f);
        if (value >= low && value <= high) return _itemsDictionary[i].first;
    }
    return std::nullopt;
}

SliderItem* SliderControl::ItemFor(std::uint32_t state) const {
    for (const auto& [key, item] : _itemsDictionary)
        if (key == state) return item.Get();
    return nullptr;
}

SliderItem* SliderControl::ActiveItem() const {
    for (const auto& [key, item] : _itemsDictionary)
        if (item && item->IsActive()) return item.Get();
    return nullptr;
}

std::int32_t SliderControl::IndexOf(const SliderItem& item) const {
    for (std::size_t i = 0; i < _itemsDictionary.size(); ++i)
        if (_itemsDictionary[i].second.Get() == &item) return static_cast<std::int32_t>(i);
    return -1;
}

void SliderControl::Update() {
    SliderItem* active = ActiveItem();
    // Must come before the check below: with no active item the handle is hidden and Update
    // returns, so active is not null further down.
    if (_handle) _handle->SetShowState(active != nullptr);
    if (!_handle || !_handle->IsShowing() || !_slider) return;
    if (_handle->HandleIsPressed) {
        const std::optional<std::uint32_t> state = StateAt(_slider->Value());
        SliderItem* picked = state ? ItemFor(*state) : nullptr;
        // A held handle reports only when it enters another item's range, not once a frame. The
        // event goes out before the switch, so subscribers still find the previous item active.
        if (picked && picked != active) {
            OnSelectedState.Raise(*state);
            MakeOnlyActive(*picked);
        }
        return;
    }
    const float target = static_cast<float>(IndexOf(*active));
    const float step = SLIDER_SPEED * GetWorld().GetTime().DeltaTime();
    const float value = _slider->Value();
    // min and max stop the glide at the target: at 20 units per second a frame of 0.02 seconds
    // moves 0.4, so 1.8 goes to 2 and not to 2.2.
    _slider->SetValue(value < target ? std::min(target, value + step) : std::max(target, value - step));
}

void SliderControl::OnItemClick(SliderItem& item) {
    for (const auto& [state, entry] : _itemsDictionary)
        if (entry.Get() == &item) {
            // Raised even when the tapped item is already active, unlike in a drag.
            OnSelectedState.Raise(state);
            break;
        }
    MakeOnlyActive(item);
}

// Call this after the first frame of newly built items: each one switches itself inactive then,
// which would undo an earlier choice.
void SliderControl::SetActiveItemForState(std::uint32_t state) {
    if (SliderItem* item = ItemFor(state)) MakeOnlyActive(*item);
}

void SliderControl::MakeOnlyActive(SliderItem& item) {
    if (ActiveItem() == &item) return;
    // Read before the loop changes the images. With no item active until now, the slider jumps
    // straight to the new index; otherwise its value is left for Update to glide.
    const bool anyActive = ActiveItem() != nullptr;
    for (auto& [state, entry] : _itemsDictionary)
        if (entry) entry->SetActiveState(entry.Get() == &item);
    if (_handle) _handle->SetHandleSprite(item.ActiveSprite());
    if (!anyActive && _slider) _slider->SetValue(static_cast<float>(IndexOf(item)));
}

}  // namespace ui
