#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"

namespace engine {
namespace {

using ui_test::CENTER;
using ui_test::UiFixture;

// Extends the pointer handling the way a game's slider does: the base first, then its own.
class PressAwareSlider : public Slider {
public:
    bool handlePressed = false;

    void OnPointerDown(const PointerEventData& data) override {
        Slider::OnPointerDown(data);
        handlePressed = true;
    }
    void OnPointerUp(const PointerEventData& data) override {
        Slider::OnPointerUp(data);
        handlePressed = false;
    }
};

// A slider 1000 units wide at the screen's centre: its slide area spans x 40..1040 on the screen
// (value 0 at the left end), the handle 40 x 40.
class SliderTest : public UiFixture {
protected:
    SliderTest() {
        UiRect& rect = Rect("Slider", Root(), {1000, 100});
        ImageRect("Background", rect.GetTransform(), {1000, 100});
        UiRect& area = Rect("Area", rect.GetTransform(), {0, 0});
        area.anchorMin = {0, 0};
        area.anchorMax = {1, 1};
        Image& handle = ImageRect("Handle", area.GetTransform(), {40, 40});
        slider = &rect.GetSceneObject().AddComponent<PressAwareSlider>();
        slider->handleRect = handle.GetRect();
        slider->SetMaxValue(10);
        slider->OnValueChanged.Add([this](float value) { changes.push_back(value); });
        canvas->Layout();
    }

    static glm::vec2 At(float x) { return {x, CENTER.y}; }

    PressAwareSlider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, PressingJumpsToThePointerAndDraggingFollowsIt) {
    pointers.Down(0, At(290));  // a quarter of the way
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EXPECT_TRUE(slider->handlePressed);
    EXPECT_TRUE(slider->IsDragging());
    pointers.Move(0, At(640));
    EXPECT_FLOAT_EQ(slider->Value(), 6);
    pointers.Move(0, At(5000));  // past the end
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    pointers.Up(0, At(5000));
    EXPECT_FALSE(slider->handlePressed);
    EXPECT_FALSE(slider->IsDragging());
    pointers.Move(0, At(290));
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 6, 10}));

    // The handle follows the value across the area.
    canvas->Layout();
    EXPECT_FLOAT_EQ(slider->handleRect->GetScreenRect().Center().x, 1040);
}

TEST_F(SliderTest, PressingTheHandleKeepsTheGrip) {
    slider->SetValue(5);
    canvas->Layout();
    pointers.Down(0, At(550));  // on the handle, 10 right of its centre
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    pointers.Move(0, At(650));
    EXPECT_FLOAT_EQ(slider->Value(), 6);
}

TEST_F(SliderTest, WholeNumbersRoundAndTheRangeClamps) {
    slider->SetWholeNumbers(true);
    pointers.Down(0, At(290));
    EXPECT_FLOAT_EQ(slider->Value(), 3);  // 2.5 rounds away from zero
    slider->SetValue(-4);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    slider->SetMaxValue(1);
    slider->SetValue(7);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1);
    slider->SetValueWithoutNotify(0);
    EXPECT_EQ(changes, (std::vector<float>{3, 0, 1}));
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider->SetInteractable(false);
    pointers.Down(0, At(290));
    pointers.Move(0, At(640));
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, OnlyThePointerThatPressedDrivesIt) {
    pointers.Down(1, At(290));
    pointers.Down(2, At(640));
    pointers.Move(2, At(740));
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    pointers.Move(1, At(140));
    EXPECT_FLOAT_EQ(slider->Value(), 1);
}

}  // namespace
}  // namespace engine
