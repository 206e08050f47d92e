/*
 * Checks how a canvas scales to the screen, places its rects, orders its graphics and ranks among
 * other canvases. CanvasScaleFactor is tested alone as plain arithmetic; the other tests use the
 * fixture's world, root and canvas. Most of these change the screen or the hierarchy, call Layout
 * and then read screen rects or the draw list, since those results are brought up to date by a
 * layout. One test leaves the layout to World::Step instead.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SafeAreaOption.h"

namespace engine {
namespace {

using ui_test::UiFixture;

// The factor is (width ratio)^(1 - match) * (height ratio)^match. For 1080 x 2340 the ratios are 1
// and 1.21875, so a match of 0 gives 1, a match of 1 gives 1.21875 and a match of 0.5 gives their
// geometric mean, about 1.104.
TEST(CanvasScaleFactor, BlendsTheWidthAndHeightRatiosGeometrically) {
    const glm::vec2 reference{1080, 1920};
    struct Case {
        glm::vec2 screen;
        float match, expected;
    } const cases[] = {
        {{1080, 1920}, 0.5f, 1},
        {{540, 960}, 0.5f, 0.5f},
        {{1080, 2340}, 0.5f, std::sqrt(2340.0f / 1920.0f)},
        {{1080, 2340}, 0, 1},
        {{1080, 2340}, 1, 2340.0f / 1920.0f},
        {{1536, 2048}, 0.5f, std::sqrt(1536.0f / 1080.0f * 2048.0f / 1920.0f)},
        {{1536, 2048}, 2, 2048.0f / 1920.0f},  // the match is clamped
        {{0, 960}, 0.5f, 1},                   // degenerate sizes scale by 1
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CanvasScaleFactor(c.screen, reference, c.match), c.expected, 1e-5)
            << c.screen.x << " x " << c.screen.y << " at " << c.match;
}

class CanvasTest : public UiFixture {};

struct ScreenCase {
    const char* name;
    std::int32_t width, height;
    SafeAreaInsets insets;
};

// 9:16, 9:19.5 and 3:4 screens, each bare and with a notched phone's insets.
TEST_F(CanvasTest, ScalesToEachAspectAndKeepsContentInsideTheSafeArea) {
    std::vector<ScreenCase> cases;
    for (const auto& [name, width, height] :
         {std::tuple{"9:16", 1080, 1920}, std::tuple{"9:19.5", 1080, 2340}, std::tuple{"3:4", 1536, 2048}}) {
        cases.push_back({name, width, height, {}});
        // Parse returns a variant; std::get throws if the name isn't accepted as an option, which
        // fails the test here rather than running it without a notch.
        const auto notch = std::get<SafeAreaOption>(SafeAreaOption::Parse("phone-notch"));
        cases.push_back({name, width, height, notch.InsetsFor(width, height)});
        // Four different insets, so that a mix-up of two sides can't go unnoticed.
        cases.push_back({name, width, height, {40, 60, 30, 10}});
    }
    UiRect& safe = Rect("Safe", Root(), {0, 0});
    // The rect starts with zero size; the size and place checked below come from this component.
    safe.GetSceneObject().AddComponent<SafeArea>();
    UiRect& badge = Rect("Badge", safe.GetTransform(), {100, 50});
    // Anchor y runs upwards, so (0, 1) is the top left corner, while screen rects count y down
    // from the top. With the pivot there too, the badge's screen corner equals the safe area's.
    badge.anchorMin = badge.anchorMax = badge.pivot = {0, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " insets " << c.insets.top << "," << c.insets.bottom
                                        << "," << c.insets.left << "," << c.insets.right);
        world.GetScreen().SetSize(c.width, c.height);
        world.GetScreen().SetSafeArea(c.insets);
        // The rects below are read after this call because the new screen size and insets reach
        // them through the layout.
        canvas->Layout();
        const float scale = canvas->ScaleFactor();
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        // This is the blend at a match of 0.5. At 1080 x 2340 the scale is about 1.104, which
        // makes the canvas about 978 x 2120 units, the same area as 1080 x 1920.
        EXPECT_NEAR(scale, std::sqrt(w / 1080 * h / 1920), 1e-5);
        // The canvas covers the screen; at an even match its area stays the reference's.
        EXPECT_EQ(canvas->GetRect()->GetScreenRect(), (ScreenRect{0, 0, w, h}));
        EXPECT_NEAR(canvas->Size().x * canvas->Size().y, 1080.0f * 1920.0f, 1);
        EXPECT_NEAR(canvas->Size().x / canvas->Size().y, w / h, 1e-5);

        // Insets are in screen pixels and don't scale with the canvas: left and top move the
        // corner, and each pair of opposite sides shrinks the size.
        const ScreenRect expectedSafe{static_cast<float>(c.insets.left), static_cast<float>(c.insets.top),
                                      w - static_cast<float>(c.insets.left + c.insets.right),
                                      h - static_cast<float>(c.insets.top + c.insets.bottom)};
        const ScreenRect got = safe.GetScreenRect();
        EXPECT_NEAR(got.x, expectedSafe.x, 1e-3);
        EXPECT_NEAR(got.y, expectedSafe.y, 1e-3);
        EXPECT_NEAR(got.width, expectedSafe.width, 1e-3);
        EXPECT_NEAR(got.height, expectedSafe.height, 1e-3);
        // Content pinned to the safe area's corner sits in it, at the canvas scale.
        const ScreenRect corner = badge.GetScreenRect();
        EXPECT_NEAR(corner.x, expectedSafe.x, 1e-3);
        EXPECT_NEAR(corner.y, expectedSafe.y, 1e-3);
        EXPECT_NEAR(corner.width, 100 * scale, 1e-3);
        EXPECT_NEAR(corner.height, 50 * scale, 1e-3);
    }
}

TEST_F(CanvasTest, DrawsParentsFirstAndLaterSiblingsAbove) {
    Image& back = ImageRect("Back", Root(), {100, 100});
    Image& child = ImageRect("Child", back.GetTransform(), {10, 10});
    Image& front = ImageRect("Front", Root(), {100, 100});
    canvas->Layout();
    EXPECT_EQ(canvas->DrawList(), (std::vector<Graphic*>{&back, &child, &front}));
    // Moving a parent takes its children along: Child keeps its place right after Back, and both
    // now draw over Front.
    back.GetTransform().SetAsLastSibling();
    canvas->Layout();
    EXPECT_EQ(canvas->DrawList(), (std::vector<Graphic*>{&front, &back, &child}));
    // The draw order is the zero-based index in the draw list.
    EXPECT_EQ(child.DrawOrder(), 2);
}

TEST_F(CanvasTest, ADisabledGraphicEmptiesTheDrawListUntilTheNextLayout) {
    Image& first = ImageRect("First", Root(), {100, 100});
    Image& second = ImageRect("Second", Root(), {100, 100});
    canvas->Layout();
    // The list holds raw pointers, so it can't keep its old content once one of its graphics is
    // gone. The whole list is emptied, not just the one entry.
    world.DestroyImmediate(first.GetSceneObject());
    EXPECT_TRUE(canvas->DrawList().empty());
    // Second is still alive, but has no place in the order until the next layout gives it one.
    EXPECT_EQ(second.DrawOrder(), -1);
    canvas->Layout();
    EXPECT_EQ(canvas->DrawList(), (std::vector<Graphic*>{&second}));
}

TEST_F(CanvasTest, EachFrameEndsWithALayout) {
    UiRect& rect = Rect("Rect", Root(), {100, 100});
    world.Step(1.0f / 60);
    EXPECT_TRUE(rect.IsLaidOut());
    // No Layout call follows; the step alone has to bring the screen rect up to date.
    rect.SetAnchoredPosition(glm::vec2(100, 0));
    world.Step(1.0f / 60);
    // On a 1080 x 1920 screen at scale 1 the centre is (540, 960). Moved 100 right, the 100 x 100
    // rect starts at 540 + 100 - 50 = 590 and 960 - 50 = 910.
    EXPECT_EQ(rect.GetScreenRect(), (ScreenRect{590, 910, 100, 100}));
}

TEST_F(CanvasTest, CanvasesDrawBySortOrder) {
    SceneObject& overlayObject = world.CreateObject("Overlay");
    auto& overlay = overlayObject.AddComponent<Canvas>();
    overlay.sortOrder = 5;
    auto& under = world.CreateObject("Under").AddComponent<Canvas>();
    under.sortOrder = -1;
    // Overlay was created before Under but comes last, so the sort order decides and not the order
    // of creation.
    EXPECT_EQ(Canvas::All(), (std::vector<Canvas*>{&under, canvas, &overlay}));
    // A canvas on an inactive object drops out of the list, and the rest keep their order.
    overlayObject.SetActive(false);
    EXPECT_EQ(Canvas::All(), (std::vector<Canvas*>{&under, canvas}));
}

}  // namespace
}  // namespace engine
