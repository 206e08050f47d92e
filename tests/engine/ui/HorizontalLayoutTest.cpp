/*
 * Lays out a row with uneven padding and one inactive child under three alignments, and compares
 * the children's screen rectangles after each layout.
 */
#include "engine/ui/HorizontalLayout.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine {
namespace {

using ui_test::UiFixture;

class HorizontalLayoutTest : public UiFixture {};

TEST_F(HorizontalLayoutTest, PlacesActiveChildrenInARowByTheAlignment) {
    UiRect& row = Rect("Row", Root(), {600, 200});
    auto& layout = row.GetSceneObject().AddComponent<HorizontalLayout>();
    layout.spacing = 20;
    layout.paddingLeft = 10;
    layout.paddingRight = 30;
    layout.paddingTop = 5;
    layout.paddingBottom = 15;
    UiRect& a = Rect("A", row.GetTransform(), {100, 50});
    // Wider than the row itself, so counting it or its spacing would visibly displace the others.
    UiRect& hidden = Rect("Hidden", row.GetTransform(), {1000, 50});
    UiRect& b = Rect("B", row.GetTransform(), {60, 80});
    // Padding leaves an inner area 560 wide and 180 high starting at (250, 865). Centred, the row
    // begins at 250 + (560 - 180) / 2 = 440, and B follows at 440 + 100 + 20 = 560. Vertically
    // each child is aligned by its own height: A at 865 + 65 = 930, B at 865 + 50 = 915.
    hidden.GetSceneObject().SetActive(false);
    // The row is 100 + 20 + 60 = 180 wide; its rectangle's top-left corner is at (240, 860).
    struct Case {
        Alignment alignment;
        ScreenRect a, b;
    } const cases[] = {
        {Alignment::TopLeft, {250, 865, 100, 50}, {370, 865, 60, 80}},
        {Alignment::Center, {440, 930, 100, 50}, {560, 915, 60, 80}},
        {Alignment::BottomRight, {630, 995, 100, 50}, {750, 965, 60, 80}},
    };
    for (const auto& c : cases) {
        layout.childAlignment = c.alignment;
        canvas->Layout();
        EXPECT_EQ(a.GetScreenRect(), c.a) << static_cast<int>(c.alignment);
        EXPECT_EQ(b.GetScreenRect(), c.b) << static_cast<int>(c.alignment);
    }
    // Anchored positions are comparable along the row: their distance is the step between centres.
    EXPECT_FLOAT_EQ(b.AnchoredPosition().x - a.AnchoredPosition().x, 100.0f / 2 + 20 + 60.0f / 2);
}

}  // namespace
}  // namespace engine
