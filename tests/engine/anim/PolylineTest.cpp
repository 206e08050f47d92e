/*
 * Loads Polyline components from inline JSON templates and checks their fields, the resizing of
 * the point list and the handling of bad input. Two tests spawn an object and work on its
 * component; the last expects the templates themselves to be refused. Failures are judged by the
 * text the fixture collects from the log.
 */
#include "engine/anim/Polyline.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimFixture.h"

namespace engine {
namespace {

using anim_test::AnimFixture;

class PolylineTest : public AnimFixture {};

TEST_F(PolylineTest, ReadsFromATemplateAndGrowsByRepeatingTheLastPoint) {
    WithFiles({{"Rope.json", R"({"components": [{"type": "Polyline", "points": [[0, 1, 0], [0, 1, 4]],
                                                 "width": 0.05, "color": "#E3C28F"}]})"}});
    Polyline& line = *Spawn("Rope")->GetComponent<Polyline>();
    EXPECT_EQ(line.width, 0.05f);
    EXPECT_EQ(line.color, *Color::FromHex("#E3C28F"));
    line.SetPointCount(line.PointCount() + 9);
    ASSERT_EQ(line.PointCount(), 11u);
    EXPECT_EQ(line.GetPoint(10), glm::vec3(0, 1, 4));
    line.SetPoint(10, {2, 0, 0});
    line.SetPointCount(2);
    EXPECT_EQ(line.points, (std::vector<glm::vec3>{{0, 1, 0}, {0, 1, 4}}));
    // Emptying the list first leaves no last point to repeat, so the point added next is the
    // origin.
    line.SetPointCount(0);
    line.SetPointCount(1);
    EXPECT_EQ(line.GetPoint(0), glm::vec3(0, 0, 0));
}

TEST_F(PolylineTest, PointsOutOfRangeLogAndChangeNothing) {
    WithFiles({{"Rope.json", R"({"components": [{"type": "Polyline", "points": [[1, 2, 3]]}]})"}});
    Polyline& line = *Spawn("Rope")->GetComponent<Polyline>();
    line.SetPoint(1, {9, 9, 9});
    EXPECT_EQ(line.GetPoint(5), glm::vec3(0, 0, 0));
    EXPECT_EQ(line.points, (std::vector<glm::vec3>{{1, 2, 3}}));
    // One line each from SetPoint(1) and GetPoint(5): with a single point, only index 0 is valid.
    // GetPoint still returns a value, the zero vector.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(Errors().find("Polyline on \"Rope\": no point 1, it has 1"), std::string::npos) << Errors();
}

TEST_F(PolylineTest, BadTemplateValuesNameFileAndField) {
    WithFiles({{"A.json", R"({"components": [{"type": "Polyline", "width": -1}]})"},
               {"B.json", R"({"components": [{"type": "Polyline", "points": [[1, 2]]}]})"}});
    EXPECT_FALSE(LoadTemplate("A"));
    EXPECT_FALSE(LoadTemplate("B"));
    EXPECT_NE(Errors().find("A.json: /components/0/width: expected a number >= 0, got -1"), std::string::npos)
        << Errors();
    EXPECT_NE(Errors().find("B.json: /components/0/points/0: expected"), std::string::npos) << Errors();
}

}  // namespace
}  // namespace engine
