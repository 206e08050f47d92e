/*
 * These tests drive FromJson and ToJson over EveryKind, a record with a field of each supported
 * kind, and pin down both the values and the exact error texts. Reading is checked for full
 * documents, partial ones and failed ones, and writing is checked by a round trip through both
 * functions. Error cases run from a table: ErrorOf reads a document into a fresh record and hands
 * back the ReflectError message, which is compared as a whole. A message is built from the file
 * name, a JSON pointer to the offending value, and what was expected against what was found, so
 * rewording the reader breaks these tests.
 */
#include "engine/reflect/Json.h"

#include <gtest/gtest.h>

#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/reflect/ReflectError.h"
#include "engine/reflect/TestRecords.h"

namespace engine {
namespace {

using nlohmann::json;
using reflect_test::EnemySpawnTime;
using reflect_test::EveryKind;
using reflect_test::Segment;

// Turns the outcome of a read into a string, so that a document which is wrongly accepted shows up
// as "no error" in the comparison. Only ReflectError is caught; another exception type escapes and
// fails the test. The default file name is the prefix that the table of broken cases expects.
std::string ErrorOf(const json& document, std::string_view file = "Levels/Level3.json") {
    EveryKind record;
    try {
        FromJson(document, record, file);
    } catch (const ReflectError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, ReadsEveryPlainKind) {
    // The values differ from the defaults that the other tests rely on (3 for startBoardsCount, 6
    // for spawnWidth, MiddleTop for segment, "raft" for label), so a field the reader skipped
    // would be noticed.
    const json document = json::parse(R"({
        "boardsOnStart": false, "startBoardsCount": -12, "smallCount": 255, "spawnWidth": 2.5,
        "precise": 0.1, "label": "dusk", "segment": "Left", "offset": [5, 6], "position": [7, 8, 9],
        "weights": [0.5, 0, -1, 2], "rotation": [0, 90, 0], "tint": "#FF000080",
        "power": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1},
                  {"time": 2, "value": 1, "inTangent": 0, "outTangent": 0}],
        "enemySpawnTimes": [{"Time": 12}, {"Time": 30}], "names": ["a", "b"], "flags": [true, false, true],
        "single": {"Time": 4}, "environmentSettings": null })");
    EveryKind record;
    FromJson(document, record, "Levels/Level3.json");

    EXPECT_FALSE(record.boardsOnStart);
    EXPECT_EQ(record.startBoardsCount, -12);
    EXPECT_EQ(record.smallCount, 255);
    EXPECT_FLOAT_EQ(record.spawnWidth, 2.5f);
    EXPECT_DOUBLE_EQ(record.precise, 0.1);
    EXPECT_EQ(record.label, "dusk");
    EXPECT_EQ(record.segment, Segment::Left);
    EXPECT_EQ(record.offset, glm::vec2(5, 6));
    EXPECT_EQ(record.position, glm::vec3(7, 8, 9));
    EXPECT_EQ(record.weights, glm::vec4(0.5f, 0, -1, 2));
    // Rotation is written as Euler angles in degrees. A turn of 90 about y carries +z onto +x, so
    // (0, 0, 1) becomes (1, 0, 0). Checking a turned vector avoids depending on the quaternion's
    // sign, since q and -q are the same rotation.
    const glm::vec3 turned = record.rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1, 1e-6);
    EXPECT_NEAR(turned.z, 0, 1e-6);
    // The last hex pair is alpha: 80 is 128, which gives 128 / 255, about 0.502.
    EXPECT_EQ(record.tint, (Color{1, 0, 0, 128 / 255.0f}));
    // The key count is asserted first, so the curve is evaluated only once both keys are known to
    // be there. At time 2 the result is the second key's own value, 1.
    ASSERT_EQ(record.power.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(record.power.Evaluate(2), 1);
    EXPECT_EQ(record.enemySpawnTimes, (std::vector<EnemySpawnTime>{{12}, {30}}));
    EXPECT_EQ(record.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(record.flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(record.single, EnemySpawnTime{4});
    // A JSON null is a valid value for a resource field and leaves the reference empty, whereas
    // the table below shows null refused for a string.
    EXPECT_FALSE(record.environmentSettings);
}

TEST(Json, MissingFieldsKeepTheirDefaults) {
    EveryKind record;
    // Set to something other than what a fresh record holds, to show that an absent field keeps
    // the object's current value instead of being reset. The nested braces on the next line build
    // the object {"spawnWidth": 9}, because nlohmann::json takes a list of pairs that start with a
    // string as an object.
    record.names = {"kept"};
    FromJson(json{{"spawnWidth", 9}}, record);
    EXPECT_FLOAT_EQ(record.spawnWidth, 9);
    EXPECT_EQ(record.names, std::vector<std::string>{"kept"});
    EXPECT_EQ(record.startBoardsCount, 3);
    EXPECT_EQ(record.segment, Segment::MiddleTop);
}

TEST(Json, WritesWhatItReadsBack) {
    EveryKind original;
    // 1.2 has no exact float form: 1.2f widened to double is about 1.2000000477. The comparison
    // with json(1.2) further down holds only if the writer emits the short decimal and not the
    // widened value.
    original.spawnWidth = 1.2f;
    original.rotation = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 2, 3)));
    original.power = AnimationCurve({{0, 1, 0, 2}, {1.5f, -1, 3, 0}});
    // The repeated 12 checks that equal elements are kept as separate entries and in order.
    original.enemySpawnTimes = {{12}, {12}, {30}};
    original.flags = {false, true};
    original.segment = Segment::Left;

    const json written = ToJson(original);
    EXPECT_EQ(written["spawnWidth"], json(1.2));
    EXPECT_EQ(written["segment"], json("Left"));
    // An empty reference is written as an explicit null, not left out, so the key is there to be
    // read back.
    EXPECT_EQ(written["environmentSettings"], json(nullptr));

    EveryKind read;
    // The original still has its default label, "raft". Changing it here means the later check
    // passes only if ToJson also writes fields that are at their defaults, and FromJson then
    // overwrites the changed value.
    read.label = "changed";
    FromJson(written, read);
    json rewritten = ToJson(read);
    json expected = written;
    // Euler angles come back within float rounding; the rotation itself is compared below.
    rewritten.erase("rotation");
    // The key has to go from both sides, or the objects would differ by the key alone.
    expected.erase("rotation");
    EXPECT_EQ(rewritten, expected);
    EXPECT_EQ(read.label, "raft");
    EXPECT_EQ(read.power, original.power);
    // For unit quaternions the dot product is 1 or -1 when they describe the same rotation,
    // because q and -q turn alike. The absolute value accepts either sign.
    EXPECT_NEAR(std::abs(glm::dot(read.rotation, original.rotation)), 1, 1e-6);
}

TEST(Json, ValuesJsonCannotHoldAreWriteErrors) {
    EveryKind notANumber;
    // JSON has no notation for NaN or infinity, so the writer has to throw rather than produce a
    // document that cannot be read back.
    notANumber.spawnWidth = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(ToJson(notANumber), ReflectError);
    EveryKind unnamed;
    // 7 matches none of the named values Middle, MiddleTop and Left, so there is no string to
    // write and the message falls back to the number.
    unnamed.segment = static_cast<Segment>(7);
    try {
        ToJson(unnamed);
        // Without this line, a write that did not throw would skip the catch block and the test
        // would pass without checking anything.
        FAIL() << "no error";
    } catch (const ReflectError& error) {
        EXPECT_STREQ(error.what(), "/segment: expected a value named in its EnumNames, got 7");
    }
    EveryKind infinite;
    // The pointer in the message goes down into the curve: key index 0, counted from zero, then
    // the member that holds the infinity.
    infinite.power = AnimationCurve({{0, std::numeric_limits<float>::infinity(), 0, 0}});
    try {
        ToJson(infinite);
        FAIL() << "no error";
    } catch (const ReflectError& error) {
        EXPECT_STREQ(error.what(), "/power/0/value: expected a finite number, got inf");
    }
}

TEST(Json, AFailedReadLeavesTheObjectAsItWas) {
    EveryKind record;
    // spawnWidth is valid here and only label is wrong. The default of 6 has to survive all the
    // same, so a read applies either the whole document or none of it.
    EXPECT_THROW(FromJson(json::parse(R"({"spawnWidth": 9, "label": 3})"), record), ReflectError);
    EXPECT_FLOAT_EQ(record.spawnWidth, 6);
}

// One row of the error table: the JSON text to read and the complete message expected, file prefix
// included.
struct BrokenCase {
    const char* document;
    const char* error;
};

class JsonErrors : public testing::TestWithParam<BrokenCase> {};

// Parsing happens before ErrorOf enters its try block, so every document in the table must be
// well-formed JSON; a syntax error would throw out of the test instead of being compared.
TEST_P(JsonErrors, NameFilePointerAndWhatWasExpected) {
    EXPECT_EQ(ErrorOf(json::parse(GetParam().document)), GetParam().error);
}

// Rows to mind when editing: 2147483648 is one above the largest 32-bit signed integer, and -1 and
// 256 sit just outside 0..255. JSON pointers escape "~" as "~0" and "/" as "~1", so the key a/b~c
// is reported as /a~1b~0c. The two rows with an unknown top-level key spell out all the fields of
// EveryKind in order, so adding, renaming or moving a field there means updating both.
INSTANTIATE_TEST_SUITE_P(
    Json, JsonErrors,
    testing::Values(
        BrokenCase{R"([1])", "Levels/Level3.json: (root): expected an object, got an array"},
        BrokenCase{R"({"enemySpawnTimes": [{"Time": 1}, {"Time": "x"}]})",
                   "Levels/Level3.json: /enemySpawnTimes/1/Time: expected a number, got a string"},
        BrokenCase{R"({"spawnWidht": 1})",
                   "Levels/Level3.json: /spawnWidht: unknown field; expected one of: boardsOnStart, "
                   "startBoardsCount, "
                   "smallCount, spawnWidth, precise, label, segment, offset, position, weights, rotation, "
                   "tint, power, "
                   "enemySpawnTimes, names, flags, single, environmentSettings"},
        BrokenCase{R"({"single": {"time": 1}})",
                   "Levels/Level3.json: /single/time: unknown field; expected one of: Time"},
        BrokenCase{R"({"boardsOnStart": 1})",
                   "Levels/Level3.json: /boardsOnStart: expected a boolean, got a number"},
        BrokenCase{R"({"startBoardsCount": 1.5})",
                   "Levels/Level3.json: /startBoardsCount: expected an integer, got a fractional number"},
        BrokenCase{
            R"({"startBoardsCount": 2147483648})",
            "Levels/Level3.json: /startBoardsCount: expected an integer in -2147483648..2147483647, got one "
            "outside that range"},
        BrokenCase{
            R"({"smallCount": -1})",
            "Levels/Level3.json: /smallCount: expected an integer in 0..255, got one outside that range"},
        BrokenCase{
            R"({"smallCount": 256})",
            "Levels/Level3.json: /smallCount: expected an integer in 0..255, got one outside that range"},
        BrokenCase{R"({"label": null})", "Levels/Level3.json: /label: expected a string, got null"},
        BrokenCase{R"({"segment": "Right"})",
                   "Levels/Level3.json: /segment: expected one of Middle, MiddleTop, Left, got \"Right\""},
        BrokenCase{R"({"segment": 1})",
                   "Levels/Level3.json: /segment: expected one of Middle, MiddleTop, Left, got a number"},
        BrokenCase{R"({"position": [1, 2]})",
                   "Levels/Level3.json: /position: expected an array of 3 numbers, got an array of 2"},
        BrokenCase{R"({"position": {"x": 1}})",
                   "Levels/Level3.json: /position: expected an array of 3 numbers, got an object"},
        BrokenCase{R"({"offset": [1, true]})",
                   "Levels/Level3.json: /offset/1: expected a number, got a boolean"},
        BrokenCase{R"({"rotation": [0, 90]})",
                   "Levels/Level3.json: /rotation: expected an array of 3 numbers, got an array of 2"},
        BrokenCase{
            R"({"tint": "#12345"})",
            "Levels/Level3.json: /tint: expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), got "
            "\"#12345\""},
        BrokenCase{
            R"({"tint": "#GG0000"})",
            "Levels/Level3.json: /tint: expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), got "
            "\"#GG0000\""},
        BrokenCase{
            R"({"tint": [1, 0, 0]})",
            "Levels/Level3.json: /tint: expected a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), got "
            "an array"},
        BrokenCase{R"({"tint": [1, 0, "0", 1]})",
                   "Levels/Level3.json: /tint/2: expected a number, got a string"},
        BrokenCase{
            R"({"power": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]})",
            "Levels/Level3.json: /power/1/time: expected keys in time order, got a key earlier than the one "
            "before it"},
        BrokenCase{
            R"({"power": [{"time": 1, "slope": 0}]})",
            "Levels/Level3.json: /power/0/slope: unknown field; expected one of: time, value, inTangent, "
            "outTangent"},
        BrokenCase{R"({"names": "a"})", "Levels/Level3.json: /names: expected an array, got a string"},
        BrokenCase{R"({"flags": [true, 0]})",
                   "Levels/Level3.json: /flags/1: expected a boolean, got a number"},
        BrokenCase{
            R"({"a/b~c": 0})",
            "Levels/Level3.json: /a~1b~0c: unknown field; expected one of: boardsOnStart, startBoardsCount, "
            "smallCount, spawnWidth, precise, label, segment, offset, position, weights, rotation, tint, "
            "power, "
            "enemySpawnTimes, names, flags, single, environmentSettings"},
        BrokenCase{R"({"environmentSettings": "Environments/Dusk"})",
                   "Levels/Level3.json: /environmentSettings: expected a resource reference {\"resource\": "
                   "\"<path>\"} or null, got a string"},
        BrokenCase{R"({"environmentSettings": {"resource": "Environments/Dusk", "x": 1}})",
                   "Levels/Level3.json: /environmentSettings: expected a resource reference {\"resource\": "
                   "\"<path>\"} or null, got an object"},
        BrokenCase{
            R"({"environmentSettings": {"resource": 3}})",
            "Levels/Level3.json: /environmentSettings/resource: expected a resource path, got a number"},
        BrokenCase{
            R"({"environmentSettings": {"resource": "Environments/Dusk"}})",
            "Levels/Level3.json: /environmentSettings/resource: resource references cannot be resolved here, "
            "got \"Environments/Dusk\""}));

// A record whose one field is an object reference, needed to reach the rule that such references
// belong to templates.
struct Targeted {
    Ref<SceneObject> target;

    // Passes each field's name and member pointer to the visitor. Being a template on the visitor,
    // one list serves whichever operation walks the record.
    template <class V>
    static void Fields(V& v) {
        v("target", &Targeted::target);
    }
};

TEST(Json, ObjectReferencesAreForTemplatesOnly) {
    Targeted record;
    // Null is accepted outside templates too. The call stands outside the try block, so an
    // exception here fails the test.
    FromJson(json{{"target", nullptr}}, record);
    try {
        // A non-null reference is refused at its "ref" key, hence /target/ref in the message and
        // not /target.
        FromJson(json::parse(R"({"target": {"ref": "Body"}})"), record, "Loot/Board.json");
        FAIL() << "no error";
    } catch (const ReflectError& error) {
        EXPECT_STREQ(error.what(),
                     "Loot/Board.json: /target/ref: object references are only allowed in templates");
    }
}

TEST(Json, AnErrorWithoutAFileStartsWithThePointer) {
    // With an empty file name the "file: " prefix disappears completely, leaving no stray
    // separator before the pointer.
    EXPECT_EQ(ErrorOf(json{{"label", 1}}, ""), "/label: expected a string, got a number");
}

}  // namespace
}  // namespace engine
