/*
 * These tests load settings assets, text and bytes through Resources and check what is returned,
 * what is logged and how often the source is read. Each test builds its files in memory with Make,
 * loads by a path without extension, and then looks at the captured error lines and the fake
 * source's read counter. Bad data or missing files give an empty result plus a log line, while
 * misuse of the type registry throws std::logic_error. Types must be registered under a name
 * before they can be loaded, which the fixture does for every test.
 */
#include "engine/reflect/Resources.h"

#include <gtest/gtest.h>

#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/SettingsAsset.h"
#include "engine/reflect/TestRecords.h"
#include "support/io/IoErrors.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

using reflect_test::EnvironmentSettings;
using reflect_test::FakeFileSource;
using support::LogLevel;

// A settings asset that refers to another of its kind, for sharing and cycles.
struct Chain {
    std::string label;
    ResourceRef<Chain> next;

    template <class V>
    static void Fields(V& v) {
        v("label", &Chain::label);
        v("next", &Chain::next);
    }
};

// It has a field list like the other records, so the only thing that keeps it from being loaded is
// that it was not registered.
struct Unregistered {
    int value = 0;
    template <class V>
    static void Fields(V& v) {
        v("value", &Unregistered::value);
    }
};

class ResourcesTest : public testing::Test {
protected:
    // Runs once per test, so the same types are registered over and over in one process; this
    // depends on an identical repeat being accepted. Echo is turned off because many tests provoke
    // errors on purpose, and the destructor turns it back on for whatever runs next.
    ResourcesTest() {
        RegisterSettingsAsset<EnvironmentSettings>("EnvironmentSettings");
        RegisterSettingsAsset<Chain>("Chain");
        support::PlatformLog::SetEcho(false);
    }
    ~ResourcesTest() override { support::PlatformLog::SetEcho(true); }

    // Builds a Resources over an in-memory source. The raw pointer is taken before ownership moves
    // away; moving a unique_ptr leaves the object where it is, so the pointer stays good for as
    // long as the source lives.
    Resources Make(std::map<std::string, std::string> files) {
        auto source = std::make_unique<FakeFileSource>(std::move(files));
        fake = source.get();
        return Resources(std::move(source));
    }

    // Keeps only the error level, so lines of other levels cannot upset the exact comparisons in
    // the tests.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) {
            if (line.level == LogLevel::Error) lines.push_back(line.text);
        }
        return lines;
    }

    // Not owned: it points into the source handed over by the latest Make and must not be used
    // after that source is gone.
    FakeFileSource* fake = nullptr;
    support::PlatformLog::Capture log;
};

const std::string DUSK =
    R"({"type": "EnvironmentSettings", "lightIntensity": 0.5, "ambientColor": "#FF0000"})";

TEST_F(ResourcesTest, LoadsASettingsAssetOnceAndSharesIt) {
    Resources resources = Make({{"Environments/Dusk.json", DUSK}});
    const auto first = resources.Load<EnvironmentSettings>("Environments/Dusk");
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->lightIntensity, 0.5f);
    // Six hex digits carry no alpha, which then becomes 1.
    EXPECT_EQ(first->ambientColor, (Color{1, 0, 0, 1}));
    // Equality here is between pointers, so the second load must return the same object, and the
    // read count of 1 confirms that the file was not opened again.
    EXPECT_EQ(resources.Load<EnvironmentSettings>("Environments/Dusk"), first);
    EXPECT_EQ(fake->reads, 1);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ResourcesTest, ClearForgetsLoadedAssetsButHoldersKeepTheirs) {
    Resources resources = Make({{"Environments/Dusk.json", DUSK}});
    const auto first = resources.Load<EnvironmentSettings>("Environments/Dusk");
    resources.Clear();
    const auto second = resources.Load<EnvironmentSettings>("Environments/Dusk");
    // The first asset is still held at this point, so its address cannot have been reused and
    // different pointers really mean a fresh load.
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(first->lightIntensity, 0.5f);
}

TEST_F(ResourcesTest, AMissingResourceAnswersNullAndLogsOneLineNamingThePath) {
    Resources resources = Make({});
    EXPECT_FALSE(resources.Load<EnvironmentSettings>("Environments/Night"));
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Resource not found: Environments/Night"});
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheRootWithoutReadingAnything) {
    Resources resources = Make({{"Environments/Dusk.json", DUSK}});
    EXPECT_FALSE(resources.Load<EnvironmentSettings>("../Environments/Dusk"));
    EXPECT_FALSE(resources.LoadText("/etc/passwd"));
    // The path starts inside the root but climbs out: "Data/.." is back at the root and the next
    // ".." is above it.
    EXPECT_FALSE(resources.LoadBytes("Data/../../x"));
    // The check has to come before the source is asked, so the counter stays at 0 for all three
    // calls.
    EXPECT_EQ(fake->reads, 0);
    ASSERT_EQ(ErrorLines().size(), 3u);
    EXPECT_EQ(ErrorLines()[0],
              "Resource path refused, it must be relative and stay inside the resource folder: "
              "\"../Environments/Dusk\"");
}

// One row of the table: the raw file text, which may be malformed JSON, and the single log line it
// must cause.
struct BrokenAsset {
    const char* text;
    const char* error;
};

// Takes WithParamInterface instead of TestWithParam because ResourcesTest already derives from
// testing::Test, and a second copy of that base would be ambiguous.
class BrokenSettingsAssets : public ResourcesTest, public testing::WithParamInterface<BrokenAsset> {};

TEST_P(BrokenSettingsAssets, AnswerNullAndLogTheFileThePlaceAndWhatWasExpected) {
    Resources resources = Make({{"Environments/Bad.json", GetParam().text}});
    EXPECT_FALSE(resources.Load<EnvironmentSettings>("Environments/Bad"));
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{GetParam().error});
}

// A wrong type name is reported at /type, but a missing one at (root), as there is no value to
// point to. In the trailing comma row the closing brace is the 32nd character: the key and colon
// end at column 8, the type name fills 10 to 30 and the comma is 31. The wording after "syntax
// error" comes from nlohmann::json, so a change of that library may require new texts here.
INSTANTIATE_TEST_SUITE_P(
    Resources, BrokenSettingsAssets,
    testing::Values(
        BrokenAsset{R"({"type": "EnvironmentSettings", "lightIntensity": "bright"})",
                    "Environments/Bad.json: /lightIntensity: expected a number, got a string"},
        BrokenAsset{
            R"({"type": "EnvironmentSettings", "fog": 1})",
            "Environments/Bad.json: /fog: unknown field; expected one of: ambientColor, lightRotation, "
            "lightIntensity"},
        BrokenAsset{R"({"type": "Chain"})",
                    "Environments/Bad.json: /type: expected \"EnvironmentSettings\", got \"Chain\""},
        BrokenAsset{R"({"type": 3})",
                    "Environments/Bad.json: /type: expected \"EnvironmentSettings\", got a number"},
        BrokenAsset{R"({"lightIntensity": 1})",
                    "Environments/Bad.json: (root): expected a \"type\" key naming the settings asset type "
                    "\"EnvironmentSettings\""},
        BrokenAsset{R"([])", "Environments/Bad.json: (root): expected an object, got an array"},
        BrokenAsset{R"({"type": "EnvironmentSettings",})",
                    "Environments/Bad.json: parse error at line 1, column 32: syntax error while parsing "
                    "object key - "
                    "unexpected '}'; expected string literal"},
        BrokenAsset{
            "",
            "Environments/Bad.json: parse error at line 1, column 1: syntax error while parsing value - "
            "unexpected end of input; expected '[', '{', or a literal"}));

TEST_F(ResourcesTest, AFailedLoadIsTriedAgainNextTime) {
    Resources resources = Make({{"Environments/Bad.json", "{"}});
    EXPECT_FALSE(resources.Load<EnvironmentSettings>("Environments/Bad"));
    EXPECT_FALSE(resources.Load<EnvironmentSettings>("Environments/Bad"));
    // A failure is not remembered: both calls read the file and both log, so a corrected file can
    // be picked up without clearing anything.
    EXPECT_EQ(fake->reads, 2);
    EXPECT_EQ(ErrorLines().size(), 2u);
}

TEST_F(ResourcesTest, ReferencesBetweenAssetsShareTheLoadedAsset) {
    Resources resources = Make({{"Chains/A.json", R"({"type": "Chain", "next": {"resource": "Chains/B"}})"},
                                {"Chains/B.json", R"({"type": "Chain", "label": "b"})"},
                                {"Chains/C.json", R"({"type": "Chain", "next": {"resource": "Chains/B"}})"}});
    const auto a = resources.Load<Chain>("Chains/A");
    const auto c = resources.Load<Chain>("Chains/C");
    // All three are asserted together because the comparisons below dereference a and c, and the
    // label check also follows a->next.
    ASSERT_TRUE(a && c && a->next);
    // Chains/B was first loaded as a side effect of loading Chains/A. An explicit load and the
    // reference from Chains/C must both give that same object, not a second copy.
    EXPECT_EQ(a->next.Shared(), resources.Load<Chain>("Chains/B"));
    EXPECT_EQ(a->next.Shared(), c->next.Shared());
    EXPECT_EQ(a->next->label, "b");
}

TEST_F(ResourcesTest, AReferenceToAMissingAssetStaysEmptyAndKeepsItsPath) {
    Resources resources =
        Make({{"Chains/A.json", R"({"type": "Chain", "next": {"resource": "Chains/Gone"}})"}});
    const auto a = resources.Load<Chain>("Chains/A");
    // The asset that holds the broken reference still loads; only the reference is empty.
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->next);
    // The reference keeps its path although nothing was loaded, so writing the asset out again
    // does not turn a temporarily missing file into null.
    EXPECT_EQ(ToJson(*a)["next"], nlohmann::json({{"resource", "Chains/Gone"}}));
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Resource not found: Chains/Gone"});
}

TEST_F(ResourcesTest, ACycleOfReferencesIsAnErrorAtTheReferenceThatClosesIt) {
    Resources resources =
        Make({{"Chains/A.json", R"({"type": "Chain", "next": {"resource": "Chains/B"}})"},
              {"Chains/B.json", R"({"type": "Chain", "next": {"resource": "Chains/A"}})"},
              {"Chains/Self.json", R"({"type": "Chain", "next": {"resource": "Chains/Self"}})"}});
    // Loading A starts loading B, whose reference leads back to A while A is still in progress.
    // The error belongs to B, the file that closes the loop, so B fails to load. A itself succeeds
    // with an empty next, and the log gets one line for the cycle without a further "not found"
    // for B.
    const auto a = resources.Load<Chain>("Chains/A");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->next);
    // Here the asset that closes the loop is the requested one itself, so the load answers null.
    EXPECT_FALSE(resources.Load<Chain>("Chains/Self"));
    EXPECT_EQ(
        ErrorLines(),
        (std::vector<std::string>{
            "Chains/B.json: /next/resource: expected a resource that does not refer back to itself, got the "
            "cycle Chains/A -> Chains/B -> Chains/A",
            "Chains/Self.json: /next/resource: expected a resource that does not refer back to itself, got "
            "the "
            "cycle Chains/Self -> Chains/Self"}));
}

TEST_F(ResourcesTest, LoadingAnUnregisteredTypeIsAProgrammingError) {
    Resources resources = Make({});
    // This throws instead of logging and answering null as for a missing file, because no change
    // to the data could make the type loadable.
    EXPECT_THROW(resources.Load<Unregistered>("Anything"), std::logic_error);
}

TEST_F(ResourcesTest, ATypeNameOrTypeRegisteredTwiceDifferentlyIsAProgrammingError) {
    // Repeating the very same pair of type and name is allowed, which the fixture's constructor
    // needs.
    EXPECT_NO_THROW(RegisterSettingsAsset<Chain>("Chain"));
    ASSERT_TRUE(ResourceTypes::Find("Chain"));
    EXPECT_EQ(ResourceTypes::Find("Chain")->type, std::type_index(typeid(Chain)));
    EXPECT_FALSE(ResourceTypes::Find("Unregistered"));
    // The pairing must be one to one: this line tries a taken name with another type, and the next
    // a registered type under another name.
    EXPECT_THROW(RegisterSettingsAsset<Unregistered>("Chain"), std::logic_error);
    EXPECT_THROW(RegisterSettingsAsset<Chain>("OtherChain"), std::logic_error);
}

TEST_F(ResourcesTest, TextAndBytesTryTheirExtensionsInOrder) {
    // Text prefers .txt over .json, and bytes prefer .bytes over .txt. Notes and Bundle each exist
    // in two forms to show the preference, while LevelSettings exists only as .json to show the
    // fallback. The bundle's length of 2 is given explicitly, since its first byte is NUL and
    // would otherwise end the string at once.
    Resources resources = Make({{"Data/Notes.txt", "text"},
                                {"Data/Notes.json", "json"},
                                {"Data/LevelSettings.json", "{}"},
                                {"Data/Bundle.bytes", std::string("\0\1", 2)},
                                {"Data/Bundle.txt", "not this"}});
    EXPECT_EQ(resources.LoadText("Data/Notes"), "text");
    EXPECT_EQ(resources.LoadText("Data/LevelSettings"), "{}");
    EXPECT_EQ(resources.LoadBytes("Data/Bundle"), (std::vector<std::uint8_t>{0, 1}));
    // There is no Notes.bytes, so the lookup moves on to the .txt file and returns its characters
    // as bytes.
    EXPECT_EQ(resources.LoadBytes("Data/Notes"), (std::vector<std::uint8_t>{'t', 'e', 'x', 't'}));
    // The extension is always added to the path given, so naming it yourself does not match the
    // existing Data/Bundle.bytes.
    EXPECT_FALSE(resources.LoadText("Data/Bundle.bytes"));
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Resource not found: Data/Bundle.bytes"});
}

// Fails on every read, with the path in the message so that a test can see which file was tried.
class UnreadableSource final : public FileSource {
public:
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::uint64_t) const override {
        throw support::IoError("cannot read resource file " + std::string(path) + ": Permission denied");
    }
};

TEST_F(ResourcesTest, AnUnreadableFileIsLoggedAndAnswersEmpty) {
    Resources resources(std::make_unique<UnreadableSource>());
    EXPECT_FALSE(resources.Load<EnvironmentSettings>("Environments/Dusk"));
    EXPECT_FALSE(resources.LoadText("Data/Notes"));
    // The exception is turned into a log line carrying its message, and the caller gets an empty
    // result. For the text there is one line, for Notes.txt: the failure ends the lookup, and
    // Notes.json is not tried next.
    EXPECT_EQ(ErrorLines(),
              (std::vector<std::string>{"cannot read resource file Environments/Dusk.json: Permission denied",
                                        "cannot read resource file Data/Notes.txt: Permission denied"}));
}

}  // namespace
}  // namespace engine
