/*
 * Drives a PointerDispatcher with raw down, move and up calls and checks which object hears which
 * event. Listener components write what they hear into one shared journal, so a single comparison
 * covers the receivers, the order and the absence of extra events. The button tests count clicks
 * and read the pressed state instead. Positions are screen pixels, equal to canvas units on the
 * fixture's screen, and most targets sit at or 300 units beside CENTER.
 */
#include "engine/ui/PointerDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputGroup.h"

namespace engine {
namespace {

using ui_test::CENTER;
using ui_test::UiFixture;

// Shared by all listeners and tests in this file, so the fixture has to empty it before each test.
std::vector<std::string> journal;

// Writes every pointer notification it hears into the journal as "<object> <event>".
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IDragHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    // Logs only the horizontal part of the delta, cut to a whole number, so a vertical drag would
    // read as "drag 0".
    void OnDrag(const PointerEventData& data) override {
        Note("drag " + std::to_string(static_cast<int>(data.delta.x)));
    }

private:
    void Note(const std::string& what) { journal.push_back(GetSceneObject().Name() + " " + what); }
};

class PointerDispatcherTest : public UiFixture {
protected:
    // GoogleTest constructs a new fixture for each test, which makes this the point where entries
    // of the previous test are dropped.
    PointerDispatcherTest() { journal.clear(); }

    Image& Target(const std::string& name, Transform& parent, glm::vec2 size, glm::vec2 center = {0, 0}) {
        Image& image = ImageRect(name, parent, size, center);
        image.GetSceneObject().AddComponent<Listener>();
        return image;
    }
    // The callback keeps the raw `clicks` pointer, so the counter must outlive any click on the
    // button. A null parent puts the button directly under the canvas.
    Button& ButtonRect(const std::string& name, glm::vec2 center, int* clicks, Transform* parent = nullptr) {
        Image& image = ImageRect(name, parent ? *parent : Root(), {200, 100}, center);
        auto& button = image.GetSceneObject().AddComponent<Button>();
        button.OnClick.Add([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(PointerDispatcherTest, TheLaterSiblingIsHitFirst) {
    Target("Lower", Root(), {300, 300});
    Image& upper = Target("Upper", Root(), {300, 300});
    Click(CENTER);
    EXPECT_EQ(journal, (std::vector<std::string>{"Upper down", "Upper up", "Upper click"}));

    journal.clear();
    // Being first among the siblings puts Upper beneath Lower, so the same click now reaches the
    // other object.
    upper.GetTransform().SetAsFirstSibling();
    Click(CENTER);
    EXPECT_EQ(journal, (std::vector<std::string>{"Lower down", "Lower up", "Lower click"}));
}

TEST_F(PointerDispatcherTest, AChildIsHitBeforeItsParentAndEventsGoUpToTheNearestHandler) {
    Image& panel = Target("Panel", Root(), {600, 600});
    ImageRect("Label", panel.GetTransform(), {100, 100});  // a graphic without handlers of its own
    Click(CENTER);
    EXPECT_EQ(journal, (std::vector<std::string>{"Panel down", "Panel up", "Panel click"}));
}

// Both rectangles span x 390..690 and y 810..1110, so the click at (10, 10) misses them and adds
// nothing; the journal holds the first click alone.
TEST_F(PointerDispatcherTest, HitsPassThroughNonTargetsAndMissOutsideEveryRectangle) {
    Target("Lower", Root(), {300, 300});
    Image& glass = Target("Glass", Root(), {300, 300});
    glass.raycastTarget = false;
    Click(CENTER);
    Click({10, 10});
    EXPECT_EQ(journal, (std::vector<std::string>{"Lower down", "Lower up", "Lower click"}));
}

// The group's flag covers its whole subtree: while it is false neither Window nor WindowChild is
// hit. Once it is true the child takes the click, and Window hears nothing although it listens
// too.
TEST_F(PointerDispatcherTest, AGroupThatDoesNotBlockLetsThePointerThrough) {
    Target("Lower", Root(), {300, 300});
    Image& window = Target("Window", Root(), {300, 300});
    auto& group = window.GetSceneObject().AddComponent<InputGroup>();
    Target("WindowChild", window.GetTransform(), {100, 100});
    group.blocksPointerInput = false;
    Click(CENTER);
    EXPECT_EQ(journal, (std::vector<std::string>{"Lower down", "Lower up", "Lower click"}));

    journal.clear();
    group.blocksPointerInput = true;
    Click(CENTER);
    EXPECT_EQ(journal, (std::vector<std::string>{"WindowChild down", "WindowChild up", "WindowChild click"}));
}

// Left is centred on x 240 and Right on x 840, so the move between them is a drag of 600. The
// pressed target keeps receiving drag and up wherever the pointer is; the click additionally
// depends on what lies under the up.
TEST_F(PointerDispatcherTest, AClickNeedsTheDownAndTheUpOnTheSameTarget) {
    Target("Left", Root(), {200, 200}, {-300, 0});
    Target("Right", Root(), {200, 200}, {300, 0});
    pointers.Down(0, CENTER - glm::vec2(300, 0));
    pointers.Move(0, CENTER + glm::vec2(300, 0));
    pointers.Up(0, CENTER + glm::vec2(300, 0));
    // The up goes to where the pointer went down; nobody gets a click.
    EXPECT_EQ(journal, (std::vector<std::string>{"Left down", "Left drag 600", "Left up"}));

    journal.clear();
    pointers.Up(0, CENTER - glm::vec2(300, 0));  // an up without a down
    pointers.Down(0, {5, 5});                    // a down on nothing
    pointers.Up(0, CENTER + glm::vec2(300, 0));
    EXPECT_TRUE(journal.empty());

    pointers.Down(0, CENTER - glm::vec2(300, 0));
    pointers.Move(0, CENTER + glm::vec2(300, 0));
    // x 250 is inside Left's 140..340, so the click counts despite the detour. The jump back from
    // 840 comes with the up and is not reported as a drag.
    pointers.Up(0, CENTER - glm::vec2(290, 0));  // back on the same target before the up
    EXPECT_EQ(journal, (std::vector<std::string>{"Left down", "Left drag 600", "Left up", "Left click"}));
}

// The two presses overlap in time. Pointer 2's drag of 10 is measured from its own down at x 840,
// and the up of pointer 1 leaves the other press intact.
TEST_F(PointerDispatcherTest, EachPointerKeepsItsOwnPress) {
    Target("Left", Root(), {200, 200}, {-300, 0});
    Target("Right", Root(), {200, 200}, {300, 0});
    pointers.Down(1, CENTER - glm::vec2(300, 0));
    pointers.Down(2, CENTER + glm::vec2(300, 0));
    pointers.Move(2, CENTER + glm::vec2(310, 0));
    pointers.Up(1, CENTER - glm::vec2(300, 0));
    pointers.Up(2, CENTER + glm::vec2(300, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"Left down", "Right down", "Right drag 10", "Left up",
                                                 "Left click", "Right up", "Right click"}));
}

TEST_F(PointerDispatcherTest, AHandlerDeactivatedAfterTheDownHearsNothingMore) {
    Image& target = Target("Target", Root(), {200, 200});
    pointers.Down(0, CENTER);
    // The press is still held here, so the move and the up below would reach the target if it were
    // active.
    target.GetSceneObject().SetActive(false);
    pointers.Move(0, CENTER + glm::vec2(10, 0));
    pointers.Up(0, CENTER);
    EXPECT_EQ(journal, (std::vector<std::string>{"Target down"}));
}

TEST_F(PointerDispatcherTest, ANonInteractableButtonIgnoresClicksButStillCoversWhatIsBelow) {
    int lowerClicks = 0, clicks = 0;
    ButtonRect("Lower", {0, 0}, &lowerClicks);
    Button& button = ButtonRect("Button", {0, 0}, &clicks);
    Click(CENTER);
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Click(CENTER);
    EXPECT_EQ(clicks, 1);
    // The disabled button still takes the hit, so the second click does not fall through to the
    // button beneath it.
    EXPECT_EQ(lowerClicks, 0);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(PointerDispatcherTest, AGroupThatIsNotInteractableDisablesTheButtonsBelowIt) {
    int clicks = 0;
    UiRect& panel = Rect("Panel", Root(), {1080, 1920});
    auto& group = panel.GetSceneObject().AddComponent<InputGroup>();
    Button& button = ButtonRect("Button", {0, 0}, &clicks, &panel.GetTransform());
    // The button's own flag is not touched: IsInteractable also takes in the groups above it, and
    // setting the group's flag back is enough to make clicks count again.
    group.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    Click(CENTER);
    EXPECT_EQ(clicks, 0);
    group.interactable = true;
    Click(CENTER);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatcherTest, AButtonIsPressedFromItsDownToItsUp) {
    int clicks = 0;
    Button& button = ButtonRect("Button", {0, 0}, &clicks);
    pointers.Down(0, CENTER);
    EXPECT_TRUE(button.IsPressed());
    // The up lands outside the button, which must still release it, but without a click.
    pointers.Up(0, {5, 5});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine
