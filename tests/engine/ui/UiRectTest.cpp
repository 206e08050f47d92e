/*
 * Checks how a UI rectangle turns anchors, pivot, size delta, position and scale into a rectangle
 * on screen, and which rectangles a layout takes in. The tests build objects under the fixture's
 * root, change the fields and then run the canvas layout, because the screen results are read from
 * that pass. Local coordinates have y pointing up while screen rectangles have y pointing down
 * from their top-left corner, so the expected numbers flip the vertical sign.
 */
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine {
namespace {

using ui_test::UiFixture;

class UiRectTest : public UiFixture {};

struct PlacementCase {
    const char* name;
    // Anchors and pivot are fractions with y up, so {0, 1} is the top-left corner. The size delta
    // is added to the span between the anchors: a full stretch over 400 with -20 gives 380.
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta;
    glm::vec3 position;
    glm::vec3 scale;
    ScreenRect expected;  // inside a 400 x 200 parent whose top-left corner is at (340, 860)
};

TEST_F(UiRectTest, PlacesRectanglesByAnchorsPivotPositionAndScale) {
    const PlacementCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0, 0},
         {1, 1, 1},
         {490, 935, 100, 50}},
        {"moved right and up",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {20, 30, 0},
         {1, 1, 1},
         {510, 905, 100, 50}},
        {"pinned to the top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {100, 50},
         {0, 0, 0},
         {1, 1, 1},
         {340, 860, 100, 50}},
        {"stretched over the parent",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {340, 860, 400, 200}},
        {"stretched and inset by 10",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -20},
         {0, 0, 0},
         {1, 1, 1},
         {350, 870, 380, 180}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0, 0}, {1, 1, 1}, {340, 1020, 400, 40}},
        {"scaled about a bottom-left pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {0, 0, 0},
         {2, 0.5f, 1},
         {540, 935, 200, 25}},
        {"mirrored",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0.5f},
         {100, 50},
         {0, 0, 0},
         {-1, 1, 1},
         {440, 935, 100, 50}},
    };
    // The parent's centre is at (340 + 200, 860 + 100) = (540, 960). A centred 100 x 50 child
    // therefore starts at (490, 935), and moving it up by 30 lowers its screen y to 905.
    UiRect& parent = Rect("Parent", Root(), {400, 200});
    for (const auto& c : cases) {
        UiRect& rect = Rect(c.name, parent.GetTransform(), c.sizeDelta);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.SetAnchoredPosition(c.position);
        // Scaling works about the pivot. With a bottom-left pivot at (540, 960), a scale of {2,
        // 0.5} gives 200 x 25 with its top at 935; with x scale -1 the rectangle reaches from 540
        // back to 440 and still reports a positive width.
        rect.GetTransform().SetLocalScale(c.scale);
        canvas->Layout();
        EXPECT_EQ(rect.GetScreenRect(), c.expected) << c.name;
        // Removes the rectangle before the next case, so the parent holds one child at a time.
        world.DestroyImmediate(rect.GetSceneObject());
    }
}

TEST_F(UiRectTest, ChildrenFollowTheirParentsScaleAndDepth) {
    UiRect& parent = Rect("Parent", Root(), {400, 200});
    parent.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    parent.SetAnchoredPosition(glm::vec3(0, 0, -5));
    UiRect& child = Rect("Child", parent.GetTransform(), {100, 100}, {100, 0});
    child.SetAnchoredPosition(glm::vec3(100, 0, 2));
    canvas->Layout();
    // The parent's scale halves both the child's offset and its size: the centre lies at 540 + 100
    // * 0.5 = 590, and 100 units become 50 pixels.
    EXPECT_EQ(child.GetScreenRect(), (ScreenRect{565, 935, 50, 50}));
    EXPECT_EQ(child.ScreenScale(), glm::vec2(0.5f, 0.5f));
    // Depth adds up along the parents: -5 + 2.
    EXPECT_FLOAT_EQ(child.Depth(), -3);
    // Screen points and the rectangle's own frame map both ways.
    EXPECT_EQ(child.ScreenToLocal({590, 960}), glm::vec2(0, 0));
    // This screen point is 25 pixels right of and above the centre (590, 960); divided by the
    // scale of 0.5 it is 50 local units both ways.
    EXPECT_EQ(child.ScreenToLocal({615, 935}), glm::vec2(50, 50));
    EXPECT_EQ(child.LocalToScreen({50, 50}), glm::vec2(615, 935));
}

TEST_F(UiRectTest, CornerOffsetsMoveOneCornerAndKeepTheOther) {
    UiRect& parent = Rect("Parent", Root(), {400, 200});
    UiRect& rect = Rect("Rect", parent.GetTransform(), {100, 50}, {10, 0});
    rect.pivot = {0, 1};
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // The two offsets are set one after the other and read back together, so the second call must
    // leave the first corner in place even though the pivot is off centre.
    rect.SetOffsetMin({-100, -100});
    rect.SetOffsetMax({100, 100});
    EXPECT_EQ(rect.OffsetMin(), glm::vec2(-100, -100));
    EXPECT_EQ(rect.OffsetMax(), glm::vec2(100, 100));
    canvas->Layout();
    // The parent's rectangle grown by 100 on every side.
    EXPECT_EQ(rect.GetScreenRect(), (ScreenRect{240, 760, 600, 400}));
}

TEST_F(UiRectTest, SizeWithCurrentAnchorsCountsTheAnchoredSpan) {
    UiRect& parent = Rect("Parent", Root(), {400, 200});
    UiRect& line = Rect("Line", parent.GetTransform(), {0, 10});
    line.anchorMin = {0.25f, 0.5f};
    line.anchorMax = {0.75f, 0.5f};
    canvas->Layout();
    // The anchors span (0.75 - 0.25) * 400 = 200, so a width of 300 leaves a size delta of 100.
    // The anchors themselves must not change.
    line.SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
    canvas->Layout();
    EXPECT_FLOAT_EQ(line.Size().x, 300);
    EXPECT_FLOAT_EQ(line.sizeDelta.x, 100);
    EXPECT_EQ(line.anchorMin, glm::vec2(0.25f, 0.5f));
}

TEST_F(UiRectTest, InactiveObjectsAndObjectsWithoutRectanglesAreOutsideTheLayout) {
    UiRect& hidden = Rect("Hidden", Root(), {10, 10});
    // This object has no rectangle, so it cuts its child off from the layout although the child
    // has one of its own.
    SceneObject& plain = world.CreateObject("Plain", &Root());
    UiRect& belowPlain = Rect("BelowPlain", plain.GetTransform(), {10, 10});
    hidden.GetSceneObject().SetActive(false);
    canvas->Layout();
    EXPECT_FALSE(hidden.IsLaidOut());
    EXPECT_FALSE(belowPlain.IsLaidOut());
    hidden.GetSceneObject().SetActive(true);
    canvas->Layout();
    EXPECT_TRUE(hidden.IsLaidOut());
    EXPECT_EQ(hidden.GetCanvas(), canvas);
}

}  // namespace
}  // namespace engine
