/*
 * Checks text with the real font files, from loading the metrics to the values used for drawing.
 * Exact widths depend on the font, so the tests compare sizes and faces with each other or compute
 * the expected position from the same metrics. The canvas tests create one label, set its public
 * fields, lay the canvas out and read GetLayout or GetDraw. Two further tests cover a font that
 * cannot be opened and the directory the faces come from.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Fonts.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

using ui_test::UiFixture;

// Wrapping is off and the box is huge, so the text stays on one line whose width depends on face
// and size alone.
float LineWidth(std::string_view text, FontFace face, float size) {
    TextStyle style;
    style.fontSize = size;
    style.wrap = false;
    return LayOutText(text, style, {1e6f, 1e6f}, Fonts::Metrics(face)).lines.at(0).width;
}

TEST(Fonts, MeasuresTheShippedFacesAtEverySizeAlike) {
    // Capturing starts before the metrics are requested, so an error logged while loading the
    // regular face would show up in the check below.
    support::PlatformLog::Capture log;
    const GlyphMetrics& regular = Fonts::Metrics(FontFace::Regular);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_GT(regular.Advance(U'W'), regular.Advance(U'i'));
    EXPECT_GT(regular.LineHeight(), regular.Ascent());
    EXPECT_GT(LineWidth("Level 7", FontFace::Bold, 72), LineWidth("Level 7", FontFace::Regular, 72));
    // Unhinted metrics scale: twice the size is twice the width.
    EXPECT_NEAR(LineWidth("Driftwood", FontFace::Regular, 80),
                2 * LineWidth("Driftwood", FontFace::Regular, 40), 1e-3);
}

class TextTest : public UiFixture {
protected:
    Text& Label(glm::vec2 size, std::string text) {
        Text& label = Rect("Label", Root(), size).GetSceneObject().AddComponent<Text>();
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(TextTest, WrapsInsideItsRectangleWithTheRealFont) {
    Text& label = Label({300, 400}, "Gather boards, grow the raft, fend off the sharks");
    label.fontSize = 48;
    canvas->Layout();
    const TextLayout& layout = label.GetLayout();
    EXPECT_GT(layout.lines.size(), 2u);
    EXPECT_TRUE(layout.fits);
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 300);

    // The label follows the changed field without another canvas layout: the text becomes a single
    // line, too wide for the 300 units.
    label.wrap = false;
    EXPECT_EQ(label.GetLayout().lines.size(), 1u);
    EXPECT_FALSE(label.GetLayout().fits);
}

TEST_F(TextTest, BestFitFindsTheLargestSizeThatFits) {
    Text& label = Label({400, 100}, "Fend off the sharks");
    label.fontSize = 96;
    label.bestFit = true;
    label.minSize = 20;
    label.face = FontFace::Bold;
    canvas->Layout();
    const TextLayout& fitted = label.GetLayout();
    // Without a real reduction the check one size up would prove nothing, so the test stops here
    // if the text already fits at 96.
    ASSERT_LT(fitted.fontSize, 96);
    EXPECT_GE(fitted.fontSize, 20);
    EXPECT_TRUE(fitted.fits);
    TextStyle larger;
    larger.fontSize = fitted.fontSize + 1;
    EXPECT_FALSE(LayOutText("Fend off the sharks", larger, {400, 100}, Fonts::Metrics(FontFace::Bold)).fits);

    // The rectangle grows: the next layout of the text sees it.
    label.GetRect()->sizeDelta = {4000, 1000};
    canvas->Layout();
    EXPECT_FLOAT_EQ(label.GetLayout().fontSize, 96);
}

TEST_F(TextTest, DrawValuesPlaceEachGlyphOnTheScreen) {
    world.GetScreen().SetSize(540, 960);  // half a pixel per canvas unit
    Text& label = Label({400, 200}, "Hi");
    label.fontSize = 60;
    label.alignment = Alignment::TopLeft;
    label.color = {1, 1, 1, 1};
    canvas->Layout();
    const TextDraw draw = label.GetDraw();
    EXPECT_FLOAT_EQ(draw.pixelSize, 30);
    ASSERT_EQ(draw.glyphs.size(), 2u);
    EXPECT_EQ(draw.glyphs[0].codePoint, U'H');
    const GlyphMetrics& metrics = Fonts::Metrics(FontFace::Regular);
    // The rectangle's top-left corner is at (170, 430); the first baseline one ascent below it.
    EXPECT_NEAR(draw.glyphs[0].pen.x, 170, 1e-3);
    // Metrics are in ems, so a distance on the screen is the em value times the font size of 60
    // times 0.5 pixels per unit.
    EXPECT_NEAR(draw.glyphs[0].pen.y, 430 + metrics.Ascent() * 60 * 0.5f, 1e-3);
    EXPECT_NEAR(draw.glyphs[1].pen.x - draw.glyphs[0].pen.x,
                (metrics.Advance(U'H') + metrics.Kerning(U'H', U'i')) * 60 * 0.5f, 1e-3);
    EXPECT_EQ(draw.drawOrder, 0);
    EXPECT_FLOAT_EQ(draw.shadowColor.a, 0);

    // A shadow 4 units right and 4 down lands 2 pixels right and 2 down on this screen.
    label.shadowColor = {0, 0, 0, 0.4f};
    // The offset is never set here, so the 2 pixels come from its default. The earlier draw had
    // shadow alpha 0.
    const TextDraw shadowed = label.GetDraw();
    EXPECT_FLOAT_EQ(shadowed.shadowColor.a, 0.4f);
    EXPECT_EQ(shadowed.shadowOffset, glm::vec2(2, 2));
}

TEST(Fonts, AFontFileThatCannotBeReadIsLoggedAndLayoutGoesOn) {
    support::PlatformLog::Capture log;
    // Echo is a global switch; the old value is kept and put back right after the expected error
    // has been logged.
    const bool echo = support::PlatformLog::SetEcho(false);
    const auto metrics = Fonts::Open("/nonexistent/fonts/DejaVuSans.ttf");
    support::PlatformLog::SetEcho(echo);
    EXPECT_TRUE(log.Contains(support::LogLevel::Error, "/nonexistent/fonts/DejaVuSans.ttf"));
    TextStyle style;
    style.fontSize = 10;
    // The layout still gets usable metrics: four characters at size 10 measure 20, half an em
    // each.
    EXPECT_FLOAT_EQ(LayOutText("abcd", style, {100, 100}, *metrics).lines.at(0).width, 20);
}

// SetDirectory changes static state that outlives the test, so the last step returns to the
// default directory; otherwise later path lookups would still point to /opt/fonts.
TEST(Fonts, FacesComeFromTheFontDirectory) {
    EXPECT_EQ(Fonts::PathOf(FontFace::Bold), std::string(Fonts::DEFAULT_DIRECTORY) + "/DejaVuSans-Bold.ttf");
    Fonts::SetDirectory("/opt/fonts");
    EXPECT_EQ(Fonts::PathOf(FontFace::Regular), "/opt/fonts/DejaVuSans.ttf");
    Fonts::SetDirectory("");
    EXPECT_EQ(Fonts::PathOf(FontFace::Regular), std::string(Fonts::DEFAULT_DIRECTORY) + "/DejaVuSans.ttf");
}

}  // namespace
}  // namespace engine
