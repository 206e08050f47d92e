#include "engine/reflect/Template.h"

#include <gtest/gtest.h>

#include "engine/reflect/WorldFixture.h"

namespace engine {
namespace {

using reflect_test::WorldFixture;

class TemplateReaderTest : public WorldFixture {};

// A node's parent is an index into the same list, with -1 for the root. A parent stands before its
// children, so one forward pass can build the tree. Here Hook is entry 3 under Body (1), and both
// Tip and Extra point back to 3.
TEST_F(TemplateReaderTest, FlattensTheTreeParentFirstWithNestedTemplatesInPlace) {
    const auto rig = Fixtures().Load<Template>("Templates/Rig");
    // Load reports trouble through the log rather than by throwing, so the captured lines are what
    // explains a null result.
    ASSERT_TRUE(rig) << testing::PrintToString(ErrorLines());
    std::vector<std::pair<std::string, std::int32_t>> shape;
    for (const Template::Node& node : rig->Nodes()) shape.emplace_back(node.name, node.parent);
    EXPECT_EQ(shape, (std::vector<std::pair<std::string, std::int32_t>>{
                         {"Rig", -1}, {"Body", 0}, {"SpawnLine", 1}, {"Hook", 1}, {"Tip", 3}, {"Extra", 3}}));
    // The path is given to Load without an extension, but File() includes it; the error messages
    // below name files in the same way.
    EXPECT_EQ(rig->File(), "Templates/Rig.json");
}

TEST_F(TemplateReaderTest, TheRootIsNamedAfterItsFileUnlessItSaysOtherwise) {
    const auto board = Fixtures().Load<Template>("Templates/Board");
    ASSERT_TRUE(board);
    // The expected name is the last part of the path, without the folder or the extension.
    EXPECT_EQ(board->Nodes().front().name, "Board");
}

TEST_F(TemplateReaderTest, ANestedTemplateIsSharedNotReadAgain) {
    // Both loads go through one Resources, since sharing is a matter of what that object has
    // already read. A WithFiles call between them would replace it.
    Resources& resources = Fixtures();
    const auto hook = resources.Load<Template>("Templates/Hook");
    const auto rig = resources.Load<Template>("Templates/Rig");
    ASSERT_TRUE(hook && rig);
    // Index 3 is Hook in the flat order checked by the first test: Rig, Body, SpawnLine, Hook. A
    // change to the fixture's tree moves it.
    const auto& nestedHook = rig->Nodes()[3].components.front();
    // The nested file's own value and the override, in that order: the override wins.
    ASSERT_EQ(nestedHook.fields.size(), 2u);
    // Entry 0 is the nested file's own value, so its setter must equal the one in the separately
    // loaded Hook template. The override follows as a further field and leaves the shared one
    // untouched.
    EXPECT_EQ(nestedHook.fields[0].setter, hook->Nodes()[0].components.front().fields[0].setter);
}

// A node's layer is written by name where the layer has one, so that "Enemy" in a template is
// the layer physics sweeps for enemies, or by number for a layer without a name.
TEST_F(TemplateReaderTest, ANodeLayerIsANameOrANumber) {
    // The first member is raw JSON, so a name carries its own quotes: the Enemy row becomes
    // {"layer": "Enemy"}, the next {"layer": 7}. 31 is the highest number accepted; the table
    // below has 32 refused.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {R"("Default")", 0}, {R"("Loot")", 1}, {R"("Enemy")", 2}, {"7", 7}, {"31", 31}};
    for (const auto& [json, layer] : cases) {
        // Each round builds a new Resources, so the same name "T" is read from the new text and
        // not answered from an earlier round.
        const auto read = WithFiles({{"T.json", R"({"layer": )" + json + "}"}}).Load<Template>("T");
        ASSERT_TRUE(read) << json << ": " << testing::PrintToString(ErrorLines());
        EXPECT_EQ(read->Nodes().front().layer, layer) << json;
    }
}

// One row of the table: what is on disk and what must be logged.
struct BrokenTemplate {
    // File path, extension included, to file text. T.json has to be among them, because the test
    // loads "T".
    std::map<std::string, std::string> files;
    // The whole error log in order, not a selection from it.
    std::vector<std::string> errors;
};

// WorldFixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base and make its members ambiguous.
class BrokenTemplates : public WorldFixture, public testing::WithParamInterface<BrokenTemplate> {};

TEST_P(BrokenTemplates, AnswerNullAndLogTheFileThePlaceAndWhatWasExpected) {
    EXPECT_FALSE(WithFiles(GetParam().files).Load<Template>("T"));
    // Comparing the complete list also fails on an extra line, a repeated one or a different
    // order. Where a nested file is at fault, its own error comes first and the outer file's
    // follows.
    EXPECT_EQ(ErrorLines(), GetParam().errors);
}

// A nested root with a Hook and no children, so that an override can miss in three ways: by path,
// by component type or by field name.
const std::string NESTED = R"({"components": [{"type": "Hook"}]})";

INSTANTIATE_TEST_SUITE_P(
    Template, BrokenTemplates,
    testing::Values(
        BrokenTemplate{{{"T.json", R"([])"}},
                       {"T.json: (root): expected an object (a template node), got an array"}},
        BrokenTemplate{
            {{"T.json", R"({"name": "T",})"}},
            {"T.json: parse error at line 1, column 14: syntax error while parsing object key - unexpected "
             "'}'; expected string literal"}},
        BrokenTemplate{{{"T.json", R"({"components": [{"type": "Levle"}]})"}},
                       {"T.json: /components/0/type: expected a registered component type, got \"Levle\""}},
        BrokenTemplate{{{"T.json", R"({"components": [{"speed": 1}]})"}},
                       {"T.json: /components/0: expected a \"type\" naming a registered component type"}},
        BrokenTemplate{{{"T.json", R"({"components": [{"type": "Hook", "sped": 1}]})"}},
                       {"T.json: /components/0/sped: unknown field; expected one of: speed"}},
        BrokenTemplate{{{"T.json", R"({"components": [{"type": "Marker", "speed": 1}]})"}},
                       {"T.json: /components/0/speed: unknown field; expected one of: (no fields)"}},
        BrokenTemplate{{{"T.json", R"({"components": {"type": "Hook"}})"}},
                       {"T.json: /components: expected an array of components, got an object"}},
        BrokenTemplate{{{"T.json", R"({"components": [{"type": "Hook", "speed": "fast"}]})"}},
                       {"T.json: /components/0/speed: expected a number, got a string"}},
        BrokenTemplate{
            {{"T.json", R"({"components": [{"type": "Rig", "values": {"enemySpawnTimes": [{"Time": 1},
                                          {"Time": "x"}]}}]})"}},
            {"T.json: /components/0/values/enemySpawnTimes/1/Time: expected a number, got a string"}},
        BrokenTemplate{
            {{"T.json", R"({"components": [{"type": "Rig", "spawn": "Body"}]})"}},
            {"T.json: /components/0/spawn: expected an object reference {\"ref\": \"<path>\"} or null, got "
             "a string"}},
        BrokenTemplate{{{"T.json", R"({"components": [{"type": "Rig", "spawn": {"ref": "Nowhere"}}],
                                        "children": [{"name": "Somewhere"}]})"}},
                       {"T.json: /components/0/spawn/ref: expected a path to an object of this template, got "
                        "\"Nowhere\""}},
        BrokenTemplate{
            {{"T.json", R"({"components": [{"type": "Rig", "waypoints": [{"point": {"ref": "A/B"}}]}],
                                        "children": [{"name": "A"}]})"}},
            {"T.json: /components/0/waypoints/0/point/ref: expected a path to an object of this template, "
             "got \"A/B\""}},
        BrokenTemplate{
            {{"T.json", R"({"childs": []})"}},
            {"T.json: /childs: unknown key; expected one of: name, active, layer, position, rotation, "
             "scale, components, children, template, overrides"}},
        BrokenTemplate{
            {{"T.json", R"({"children": [{"position": [0, 0, 1]}]})"}},
            {"T.json: /children/0: expected a \"name\" (or a \"template\") for this child object"}},
        BrokenTemplate{{{"T.json", R"({"children": {"name": "A"}})"}},
                       {"T.json: /children: expected an array of child objects, got an object"}},
        BrokenTemplate{{{"T.json", R"({"layer": 32})"}},
                       {"T.json: /layer: expected a layer number in 0..31, got 32"}},
        BrokenTemplate{{{"T.json", R"({"layer": -1})"}},
                       {"T.json: /layer: expected a layer number in 0..31, got -1"}},
        BrokenTemplate{{{"T.json", R"({"layer": "enemy"})"}},
                       {"T.json: /layer: expected a layer name (Default, Loot, Enemy) or number, got unknown "
                        "layer \"enemy\""}},
        BrokenTemplate{
            {{"T.json", R"({"layer": 1.5})"}},
            {"T.json: /layer: expected a layer name (Default, Loot, Enemy) or number, got a number"}},
        BrokenTemplate{{{"T.json", R"({"active": "yes"})"}},
                       {"T.json: /active: expected a boolean, got a string"}},
        BrokenTemplate{{{"T.json", R"({"position": [1, 2]})"}},
                       {"T.json: /position: expected an array of 3 numbers, got an array of 2"}},
        BrokenTemplate{{{"T.json", R"({"rotation": [0, "90", 0]})"}},
                       {"T.json: /rotation/1: expected a number, got a string"}},
        BrokenTemplate{{{"T.json", R"({"children": [{"template": "Gone"}]})"}},
                       {"Resource not found: Gone",
                        "T.json: /children/0/template: expected a template that loads, got \"Gone\""}},
        BrokenTemplate{{{"T.json", R"({"children": [{"template": "N"}]})"}, {"N.json", R"({"layer": 99})"}},
                       {"N.json: /layer: expected a layer number in 0..31, got 99",
                        "T.json: /children/0/template: expected a template that loads, got \"N\""}},
        BrokenTemplate{
            {{"T.json", R"({"children": [{"template": "T"}]})"}},
            {"T.json: /children/0/template: expected a resource that does not refer back to itself, got "
             "the cycle T -> T"}},
        BrokenTemplate{
            {{"T.json", R"({"children": [{"template": "../T"}]})"}},
            {"Resource path refused, it must be relative and stay inside the resource folder: \"../T\"",
             "T.json: /children/0/template: expected a template that loads, got \"../T\""}},
        BrokenTemplate{
            {{"T.json", R"({"overrides": []})"}},
            {"T.json: /overrides: overrides apply to a nested \"template\" and this node has none"}},
        BrokenTemplate{
            {{"T.json", R"({"children": [{"template": "N", "overrides": [{"path": "X", "type": "Hook"}]}]})"},
             {"N.json", NESTED}},
            {"T.json: /children/0/overrides/0: expected a path to an object of the nested template, got "
             "\"X\""}},
        BrokenTemplate{
            {{"T.json", R"({"children": [{"template": "N", "overrides": [{"type": "Marker"}]}]})"},
             {"N.json", NESTED}},
            {"T.json: /children/0/overrides/0: expected a Marker component on \"\" to override, got none"}},
        BrokenTemplate{
            {{"T.json", R"({"children": [{"template": "N", "overrides": [{"type": "Hook", "sped": 2}]}]})"},
             {"N.json", NESTED}},
            {"T.json: /children/0/overrides/0/sped: unknown field; expected one of: speed"}}));

}  // namespace
}  // namespace engine
