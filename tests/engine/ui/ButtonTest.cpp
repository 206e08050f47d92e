/*
 * Checks the colours a button gives its parts when at rest, pressed, disabled, closed off by a
 * group, switched off or given another target. Build assembles the same three-part button for each
 * test, and the two Expect helpers compare each part's DrawColor with its color field, which holds
 * the part's own colour. Changes made through the button show immediately, while a change to an
 * InputGroup is picked up by the next canvas layout.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/InputGroup.h"

namespace engine {
namespace {

using ui_test::CENTER;
using ui_test::UiFixture;

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color PRESSED{0.85f, 0.85f, 0.85f, 1};
constexpr Color DISABLED{0.6f, 0.6f, 0.6f, 0.5f};

// Dereferences the parse result directly, so it must be given a well-formed colour literal.
Color Hex(const char* hex) {
    return *Color::FromHex(hex);
}

// Multiplies channel by channel, the way the pressed tint is expected to act: the full red of
// #FF8A3D becomes 0.85, and alpha is kept because the pressed colour's alpha is 1.
Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Grey at the disabled alpha: no hue left, whatever the colour was.
void ExpectGreyAtHalf(const Color& drawn, const Color& own, const std::string& what) {
    EXPECT_FLOAT_EQ(drawn.r, drawn.g) << what;
    EXPECT_FLOAT_EQ(drawn.g, drawn.b) << what;
    EXPECT_FLOAT_EQ(drawn.a, own.a * DISABLED.a) << what;
}

// A button as the windows build it: an edge below, the face it tints, a white label on top.
class ButtonTest : public UiFixture {
protected:
    // Creation order matters, since later siblings draw above earlier ones: edge, then face, then
    // label. The closing layout gives the parts their screen rectangles before a test presses at
    // the centre.
    void Build(Color face, Color edgeColor) {
        UiRect& rect = Rect("Play", Root(), {560, 170});
        Image& edgeImage = ImageRect("Edge", rect.GetTransform(), {560, 170}, {0, -10});
        Image& faceImage = ImageRect("Face", rect.GetTransform(), {560, 170});
        Image& labelImage = ImageRect("Label", rect.GetTransform(), {520, 120});
        edgeImage.color = edgeColor;
        faceImage.color = face;
        labelImage.color = WHITE;
        edge = &edgeImage;
        this->face = &faceImage;
        label = &labelImage;
        button = &rect.GetSceneObject().AddComponent<Button>();
        button->SetTargetGraphic(this->face);
        button->pressedColor = PRESSED;
        button->disabledColor = DISABLED;
        canvas->Layout();
    }
    void ExpectOwnLook(const char* when) {
        EXPECT_EQ(face->DrawColor(), face->color) << when;
        EXPECT_EQ(edge->DrawColor(), edge->color) << when;
        EXPECT_EQ(label->DrawColor(), WHITE) << when;
    }
    // Beyond being grey, the parts must keep their order of brightness, so that the button's shape
    // and text stay readable. Comparing red alone is enough once the three channels are known to
    // be equal.
    void ExpectDisabledLook(const char* when) {
        ExpectGreyAtHalf(face->DrawColor(), face->color, std::string("face ") + when);
        ExpectGreyAtHalf(edge->DrawColor(), edge->color, std::string("edge ") + when);
        ExpectGreyAtHalf(label->DrawColor(), WHITE, std::string("label ") + when);
        EXPECT_LT(edge->DrawColor().r, face->DrawColor().r) << "the edge stays darker than the face " << when;
        EXPECT_LT(face->DrawColor().r, label->DrawColor().r)
            << "the label stays lighter than the face " << when;
    }

    // Filled in by Build and null before it. The world owns the objects, so the pointers are stale
    // after a destroy until Build runs again.
    Button* button = nullptr;
    Image* edge = nullptr;
    Image* face = nullptr;
    Image* label = nullptr;
};

TEST_F(ButtonTest, ADisabledButtonReadsGreyAtHalfAlphaWhateverItsColourAndGetsItsOwnLookBack) {
    struct Case {
        const char* name;
        const char* face;
        const char* edge;
    };
    for (const Case& c :
         {Case{"orange primary", "#FF8A3D", "#D96A1F"}, Case{"blue secondary", "#2A9FD6", "#1C6F99"}}) {
        SCOPED_TRACE(c.name);
        Build(Hex(c.face), Hex(c.edge));
        ExpectOwnLook("at rest");

        button->SetInteractable(false);
        ExpectDisabledLook("when turned off");
        // A layout also refreshes the look, so it must neither undo the grey nor apply the
        // disabled alpha a second time.
        canvas->Layout();
        ExpectDisabledLook("after a layout");

        button->SetInteractable(true);
        ExpectOwnLook("when turned on again");
        pointers.Down(0, CENTER);
        EXPECT_EQ(face->DrawColor(), Times(face->color, PRESSED)) << "pressed darkens the face only";
        EXPECT_EQ(edge->DrawColor(), edge->color);
        pointers.Up(0, CENTER);
        ExpectOwnLook("after the press");

        // Clears the screen centre so that the next case's press reaches its own button.
        world.DestroyImmediate(button->GetSceneObject());
    }
}

TEST_F(ButtonTest, AGroupThatTurnsInteractionOffShowsTheButtonDisabledAtTheNextLayout) {
    Build(Hex("#FF8A3D"), Hex("#D96A1F"));
    auto& group = button->GetSceneObject().AddComponent<InputGroup>();
    // A plain field write, which the button cannot notice by itself; the layout that follows
    // brings the new state to it.
    group.interactable = false;
    canvas->Layout();
    ExpectDisabledLook("under a closed group");
    group.interactable = true;
    canvas->Layout();
    ExpectOwnLook("under an open group");
}

TEST_F(ButtonTest, TurningTheComponentOffGivesEveryPartItsOwnLook) {
    Build(Hex("#2A9FD6"), Hex("#1C6F99"));
    button->SetInteractable(false);
    // Switched off while still not interactable: the grey must go at once, without waiting for a
    // layout.
    button->SetEnabled(false);
    ExpectOwnLook("with the button component off");
}

TEST_F(ButtonTest, AnotherTargetTakesTheTintAndTheOldOneGoesBackToItsOwnLook) {
    Build(Hex("#FF8A3D"), Hex("#D96A1F"));
    // Sits 400 units above the centre and outside the button's hierarchy, so a press at the centre
    // still hits the button while the tint appears on this image.
    Image& other = ImageRect("Other", Root(), {10, 10}, {0, 400});
    other.color = Hex("#2A9FD6");
    button->SetTargetGraphic(&other);
    canvas->Layout();
    pointers.Down(0, CENTER);
    EXPECT_EQ(other.DrawColor(), Times(other.color, PRESSED));
    EXPECT_EQ(face->DrawColor(), face->color) << "no longer the target";
    pointers.Up(0, CENTER);

    // Disabling greys the button's own parts and the target, wherever the target lives. The old
    // face therefore turns grey as a child, though it no longer takes the pressed tint.
    button->SetInteractable(false);
    ExpectGreyAtHalf(other.DrawColor(), other.color, "the new target, outside the button");
    ExpectGreyAtHalf(face->DrawColor(), face->color, "the old target, still part of the button");
    button->SetInteractable(true);
    EXPECT_EQ(other.DrawColor(), other.color);
    ExpectOwnLook("turned on again");
}

}  // namespace
}  // namespace engine
