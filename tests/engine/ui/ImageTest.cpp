/*
 * Checks how an image's rectangle, fill and colour turn into the values it is drawn with. The
 * geometry functions are called directly with literal rectangles in which y grows downward, so a
 * bottom edge has the larger y. The last test builds a small canvas instead, changes the image and
 * the group above it, lays the canvas out and reads the combined result back through GetDraw. The
 * two levels share ExpectRect, and the canvas test repeats a horizontal fill to show that it is
 * applied to the laid-out pixel rectangle.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/InputGroup.h"

namespace engine {
namespace {

using ui_test::UiFixture;

// Compares field by field with a tolerance of a thousandth of a pixel, since scaled float
// positions need not come out exact.
void ExpectRect(const ScreenRect& got, const ScreenRect& expected) {
    EXPECT_NEAR(got.x, expected.x, 1e-3);
    EXPECT_NEAR(got.y, expected.y, 1e-3);
    EXPECT_NEAR(got.width, expected.width, 1e-3);
    EXPECT_NEAR(got.height, expected.height, 1e-3);
}

// Linear fills cut the rectangle and the uv range by the same share: a quarter from the right
// starts at x = 100 + 400 * 0.75 = 400 with uvMin.x 0.75, so the picture is cropped, not squeezed.
// Radial fills keep the whole rectangle and give angles measured clockwise from the top: right is
// 90, bottom 180, left 270. The sweep is amount * 360, negative when counter-clockwise, so half
// gives -180.
TEST(ComputeFill, GivesTheVisiblePartForEachMethodAndOrigin) {
    const ScreenRect rect{100, 200, 400, 100};
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool clockwise;
        ScreenRect visible;
        glm::vec2 uvMin, uvMax;
        float start, sweep;
    } const cases[] = {
        {"none", FillMethod::None, FillOrigin::Left, 0.3f, true, rect, {0, 0}, {1, 1}, 0, 360},
        {"from the left",
         FillMethod::Horizontal,
         FillOrigin::Left,
         0.25f,
         true,
         {100, 200, 100, 100},
         {0, 0},
         {0.25f, 1},
         0,
         360},
        {"from the right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         0.25f,
         true,
         {400, 200, 100, 100},
         {0.75f, 0},
         {1, 1},
         0,
         360},
        {"from the bottom",
         FillMethod::Vertical,
         FillOrigin::Bottom,
         0.4f,
         true,
         {100, 260, 400, 40},
         {0, 0.6f},
         {1, 1},
         0,
         360},
        {"from the top",
         FillMethod::Vertical,
         FillOrigin::Top,
         0.4f,
         true,
         {100, 200, 400, 40},
         {0, 0},
         {1, 0.4f},
         0,
         360},
        {"radial from the top, clockwise",
         FillMethod::Radial,
         FillOrigin::Top,
         0.25f,
         true,
         rect,
         {0, 0},
         {1, 1},
         0,
         90},
        {"radial from the left, counter-clockwise",
         FillMethod::Radial,
         FillOrigin::Left,
         0.5f,
         false,
         rect,
         {0, 0},
         {1, 1},
         270,
         -180},
        {"radial from the bottom",
         FillMethod::Radial,
         FillOrigin::Bottom,
         1,
         true,
         rect,
         {0, 0},
         {1, 1},
         180,
         360},
        {"radial from the right",
         FillMethod::Radial,
         FillOrigin::Right,
         0.1f,
         true,
         rect,
         {0, 0},
         {1, 1},
         90,
         36},
        {"amount above 1", FillMethod::Horizontal, FillOrigin::Left, 3, true, rect, {0, 0}, {1, 1}, 0, 360},
        {"amount below 0",
         FillMethod::Vertical,
         FillOrigin::Bottom,
         -1,
         true,
         {100, 300, 400, 0},
         {0, 1},
         {1, 1},
         0,
         360},
        {"a vertical origin on a horizontal fill counts as the left",
         FillMethod::Horizontal,
         FillOrigin::Top,
         0.5f,
         true,
         {100, 200, 200, 100},
         {0, 0},
         {0.5f, 1},
         0,
         360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FillGeometry fill = ComputeFill(rect, c.method, c.origin, c.amount, c.clockwise);
        ExpectRect(fill.visible, c.visible);
        EXPECT_NEAR(fill.uvMin.x, c.uvMin.x, 1e-6);
        EXPECT_NEAR(fill.uvMin.y, c.uvMin.y, 1e-6);
        EXPECT_NEAR(fill.uvMax.x, c.uvMax.x, 1e-6);
        EXPECT_NEAR(fill.uvMax.y, c.uvMax.y, 1e-6);
        // The angles are compared for radial rows alone; the 0 and 360 in the other rows only fill
        // the columns.
        if (c.method == FillMethod::Radial) {
            EXPECT_FLOAT_EQ(fill.startDegrees, c.start);
            EXPECT_NEAR(fill.sweepDegrees, c.sweep, 1e-4);
        }
    }
}

// The picture is scaled by the smaller of the two side ratios. For 50 x 50 in 400 x 100 that is
// min(8, 2) = 2, giving 100 x 100, and the pivot shares out the 300 pixels left over: 150 before
// it at 0.5, none at 0.
TEST(FitPreservingAspect, FitsThePictureAndPlacesItByThePivot) {
    const ScreenRect wide{0, 0, 400, 100};
    ExpectRect(FitPreservingAspect(wide, {50, 50}, {0.5f, 0.5f}), {150, 0, 100, 100});
    ExpectRect(FitPreservingAspect(wide, {50, 50}, {0, 0.5f}), {0, 0, 100, 100});
    const ScreenRect tall{0, 0, 100, 400};
    // A bottom pivot puts the picture at the bottom of the screen rectangle.
    ExpectRect(FitPreservingAspect(tall, {200, 100}, {0.5f, 0}), {0, 350, 100, 50});
    // A picture with a zero side has no aspect to keep, so the rectangle comes back unchanged.
    ExpectRect(FitPreservingAspect(tall, {0, 100}, {0.5f, 0}), tall);
}

class ImageTest : public UiFixture {};

TEST_F(ImageTest, DrawValuesFollowTheLayoutTheFillAndTheGroups) {
    UiRect& panel = Rect("Panel", Root(), {800, 800});
    auto& group = panel.GetSceneObject().AddComponent<InputGroup>();
    group.alpha = 0.5f;
    Image& image = ImageRect("Bar", panel.GetTransform(), {400, 100});
    image.color = {1, 0.5f, 0, 0.8f};
    image.sprite = ImageRef("Ui/Bar");
    image.cornerRadius = 80;
    image.fillMethod = FillMethod::Horizontal;
    image.SetFillAmount(0.5f);
    world.GetScreen().SetSize(540, 960);  // half a pixel per canvas unit
    canvas->Layout();

    const ImageDraw draw = image.GetDraw();
    // The bar is 200 x 50 pixels around the screen centre (270, 480), hence the corner (170, 455);
    // half the fill leaves 100 pixels of width.
    ExpectRect(draw.rect, {170, 455, 200, 50});
    ExpectRect(draw.fill.visible, {170, 455, 100, 50});
    EXPECT_EQ(draw.sprite, "Ui/Bar");
    // The group's alpha multiplies the image's own, 0.8 * 0.5 = 0.4, while the colour channels
    // stay as they were set.
    EXPECT_FLOAT_EQ(draw.color.a, 0.4f);
    EXPECT_FLOAT_EQ(draw.color.g, 0.5f);
    // 80 canvas units are 40 pixels, clamped to half the 50-pixel side.
    EXPECT_FLOAT_EQ(draw.cornerRadius, 25);
    // The panel has a rectangle but no Image, and the bar, the only image here, gets order 0.
    EXPECT_EQ(draw.drawOrder, 0);

    image.SetFillAmount(2);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    group.alpha = 1;
    canvas->Layout();
    EXPECT_FLOAT_EQ(image.GetDraw().color.a, 0.8f);
}

}  // namespace
}  // namespace engine
