/*
 * Turns live object trees back into template JSON and checks the result. Trees come either from
 * instantiating the Rig fixture or from objects built by hand in the fixture's world, and
 * WriteTemplate takes their root. The main test makes the full round trip from file to objects to
 * JSON and back, while the others look at references, layers and failures. Unlike Load, which logs
 * and returns null, WriteTemplate throws a ReflectError.
 */
#include "engine/reflect/TemplateWriter.h"

#include <gtest/gtest.h>

#include "engine/reflect/Instantiate.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/WorldFixture.h"

namespace engine {
namespace {

using reflect_test::Hook;
using reflect_test::Rig;
using reflect_test::Stray;
using reflect_test::WorldFixture;

// Equal JSON, numbers within float rounding (rotations pass through Euler angles).
void ExpectNear(const nlohmann::json& a, const nlohmann::json& b, const std::string& where = "") {
    // Both sides are compared as doubles, so an integer 9 equals a floating 9.0.
    if (a.is_number() && b.is_number()) {
        EXPECT_NEAR(a.get<double>(), b.get<double>(), 1e-4) << where;
    } else if (a.is_object() && b.is_object()) {
        // Equal sizes, with each key of a found in b, mean that the key sets are the same.
        ASSERT_EQ(a.size(), b.size()) << where;
        for (const auto& [key, value] : a.items()) {
            // Indexing a const json needs the key to exist, so a missing one must end this call.
            // The ASSERT returns from this level only; the callers carry on with their other
            // members.
            ASSERT_TRUE(b.contains(key)) << where << "/" << key;
            ExpectNear(value, b[key], where + "/" + key);
        }
    } else if (a.is_array() && b.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (std::size_t i = 0; i < a.size(); ++i) ExpectNear(a[i], b[i], where + "/" + std::to_string(i));
    } else {
        // Values of different kinds, such as a number against a string, also land here and fail.
        EXPECT_EQ(a, b) << where;
    }
}

class TemplateWriterTest : public WorldFixture {};

TEST_F(TemplateWriterTest, ATemplateOfEveryKindReadsInstantiatesWritesAndReadsAgainToAnEqualTree) {
    const auto rig = Fixtures().Load<Template>("Templates/Rig");
    ASSERT_TRUE(rig) << testing::PrintToString(ErrorLines());
    const nlohmann::json written = WriteTemplate(Instantiate(rig));

    // This replaces the Resources that loaded rig, yet rig is used below, so the loaded template
    // has to outlive its loader.
    Resources& again = WithFiles({{"Copies/Rig.json", written.dump(2)}});
    const auto reread = again.Load<Template>("Copies/Rig");
    ASSERT_TRUE(reread) << testing::PrintToString(ErrorLines());
    ASSERT_EQ(reread->Nodes().size(), rig->Nodes().size());
    // Compares the second writing with the first, so a value lost or altered by reading the
    // written file shows up with its place in the JSON.
    ExpectNear(WriteTemplate(Instantiate(reread)), written);
    EXPECT_TRUE(ErrorLines().empty()) << testing::PrintToString(ErrorLines());
}

TEST_F(TemplateWriterTest, WritesReferencesAsPathsFromTheRoot) {
    const nlohmann::json written = WriteTemplate(Instantiate(Fixtures().Load<Template>("Templates/Rig")));
    const nlohmann::json& rig = written["components"][0];
    EXPECT_EQ(rig["type"], "Rig");
    // A braced list of one key and value pair becomes a JSON object here, not an array. The path
    // leaves out the root's own name, which is why the root itself is "" below.
    EXPECT_EQ(rig["target"], nlohmann::json({{"ref", "Body"}}));
    EXPECT_EQ(rig["hook"], nlohmann::json({{"ref", "Body/Hook"}}));
    EXPECT_EQ(rig["waypoints"][0]["point"], nlohmann::json({{"ref", ""}}));
    EXPECT_EQ(rig["boardTemplate"], nlohmann::json({{"resource", "Templates/Board"}}));
    // children[0] is Body and its second child is Hook, in the order of the flat node list.
    EXPECT_EQ(written["children"][0]["children"][1]["components"][0]["speed"], 9.0);
}

TEST_F(TemplateWriterTest, WritesANamedLayerByItsNameAndAnotherByItsNumber) {
    SceneObject& root = world.CreateObject("Root");
    root.SetLayer(2);
    world.CreateObject("Child", &root.GetTransform()).SetLayer(5);
    const nlohmann::json written = WriteTemplate(root);
    EXPECT_EQ(written["layer"], "Enemy");
    EXPECT_EQ(written["children"][0]["layer"], 5);
}

TEST_F(TemplateWriterTest, AReferenceOutsideTheTreeIsAnError) {
    SceneObject& root = world.CreateObject("Root");
    SceneObject& outside = world.CreateObject("Outside");
    // The target is a second root of the same world, so no path from the written root can reach
    // it.
    root.AddComponent<Rig>().target = &outside;
    try {
        WriteTemplate(root);
        FAIL() << "no error";
    } catch (const ReflectError& error) {
        EXPECT_STREQ(
            error.what(),
            "/components/0/target: expected a reference to an object of the written tree whose path finds "
            "it, got one to \"Outside\"");
    }
}

TEST_F(TemplateWriterTest, AReferenceThatItsPathWouldNotFindIsAnError) {
    SceneObject& root = world.CreateObject("Root");
    world.CreateObject("Twin", &root.GetTransform());
    SceneObject& second = world.CreateObject("Twin", &root.GetTransform());
    // Paths are made of names, so "Twin" leads to the first twin. Writing it for the second would
    // silently point the copy at the wrong object.
    root.AddComponent<Rig>().target = &second;
    EXPECT_THROW(WriteTemplate(root), ReflectError);
}

TEST_F(TemplateWriterTest, AComponentOfAnUnregisteredTypeIsAnError) {
    SceneObject& root = world.CreateObject("Root");
    world.CreateObject("Child", &root.GetTransform()).AddComponent<Stray>();
    try {
        WriteTemplate(root);
        FAIL() << "no error";
    } catch (const ReflectError& error) {
        // Only the start is compared; how the type is named after it is left open.
        EXPECT_TRUE(
            std::string_view(error.what())
                .starts_with("/children/0/components/0: expected a component of a registered type, got "))
            << error.what();
    }
}

}  // namespace
}  // namespace engine
