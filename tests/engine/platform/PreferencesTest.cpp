/*
 * Exercises the preferences store on real files in a temporary directory that is new for each
 * test. The fixture pairs that directory with a captured platform log, so a test can check what
 * the store answers, what it leaves on disk and what it logs. Many tests change a store in an
 * inner scope, let it end, and open another on the same directory to see what was written. Tables
 * of operations, damaged files and refused values run through shared test bodies. The last test
 * covers the process-wide current store, which is set by pointer and cleared when that store is
 * destroyed.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <limits>

#include "engine/platform/PreferencesFormat.h"
#include "support/io/FileSystem.h"
#include "support/io/HostileFiles.h"
#include "support/io/IoErrors.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

using support::LogLevel;
using support::PlatformLog;
using support::testing::ReadText;
using support::testing::TemporaryDirectory;
using support::testing::WriteText;

class PreferencesTest : public ::testing::Test {
protected:
    std::string FilePath() const { return temp / std::string(Preferences::FILE_NAME); }
    // Picks the error lines out of everything captured so far in the test, from all its stores
    // together, so a count that is still 1 after a reload means the reload added none.
    std::vector<PlatformLog::Line> Errors() const {
        std::vector<PlatformLog::Line> errors;
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Error) errors.push_back(line);
        return errors;
    }

    TemporaryDirectory temp;
    PlatformLog::Capture log;
};

TEST_F(PreferencesTest, EveryTypeSurvivesAFlushAndAReloadWithItsType) {
    {
        // The scope ends this store before the next one loads, so the values checked below come
        // from the file.
        Preferences store(temp.Path());
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetFloat("version", 0.01f);
        store.SetFloat("whole", 1.0f);
        store.SetString("sequence", "1.2.7");
        store.SetString("empty", "");
        store.SetString("unicode", "ß 水 🌊 \"quoted\"\n");
        EXPECT_TRUE(store.Flush());
    }
    Preferences store(temp.Path());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetFloat("version"), 0.01f);
    // The default differs from the stored value, so a lost or retyped value can't pass for the
    // right one.
    EXPECT_EQ(store.GetFloat("whole", -1.0f), 1.0f);
    EXPECT_EQ(store.GetInt("whole", -1), -1) << "a float 1.0 came back as an integer";
    EXPECT_EQ(store.GetString("sequence"), "1.2.7");
    // An empty string is a stored value, not a missing one: the key exists and the default isn't
    // used.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("unicode"), "ß 水 🌊 \"quoted\"\n");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PreferencesTest, MissingKeysAndKeysOfAnotherTypeAnswerTheDefault) {
    Preferences store(temp.Path());
    store.SetInt("int", 7);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "12");

    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing", 3), 3);
    EXPECT_EQ(store.GetFloat("missing", 3.5f), 3.5f);
    EXPECT_EQ(store.GetString("missing", "none"), "none");

    // The getters don't convert: 7 isn't read as 7.0, 2.5 isn't cut to 2, and the text "12" isn't
    // parsed.
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "none"), "none");
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesTheValueAndDeletesLastOnDisk) {
    {
        Preferences store(temp.Path());
        store.SetInt("level", 12);
        store.SetString("level", "twelve");
        store.SetInt("coins", 5);
        store.SetInt("sound", 1);
        store.DeleteKey("coins");
        store.Flush();
    }
    {
        Preferences store(temp.Path());
        // The string took the integer's place under the same key, so the integer getter falls back
        // to its default.
        EXPECT_EQ(store.GetInt("level", -1), -1);
        EXPECT_EQ(store.GetString("level"), "twelve");
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_TRUE(store.HasKey("sound"));
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("sound"));
        store.Flush();
    }
    // Deleting everything still writes a file, holding an empty object, so that the old values
    // don't return on the next load.
    EXPECT_EQ(ReadText(FilePath()), "{}\n");
}

// The temporary store is destroyed at the end of its statement, and its destructor writes the
// pending change before the next line opens the file.
TEST_F(PreferencesTest, DestroyingTheStoreWritesWhatWasNotFlushed) {
    { Preferences(temp.Path()).SetInt("coins", 40); }
    EXPECT_EQ(Preferences(temp.Path()).GetInt("coins"), 40);
}

TEST_F(PreferencesTest, AFlushLeavesOnlyThePreferencesFile) {
    Preferences store(temp.Path());
    store.SetInt("coins", 1);
    store.Flush();
    store.SetInt("coins", 2);
    store.Flush();
    // The directory's full listing is compared, so a leftover working file from either flush would
    // fail this.
    EXPECT_EQ(temp.Names(), std::vector<std::string>{std::string(Preferences::FILE_NAME)});
}

// Each case runs on a store loaded from a file; the file is then removed, so that any write shows.
struct Operation {
    const char* name;
    std::function<void(Preferences&)> apply;
};

class PreferencesUnchanged : public PreferencesTest, public ::testing::WithParamInterface<Operation> {};
class PreferencesChanged : public PreferencesTest, public ::testing::WithParamInterface<Operation> {};

// With the file gone after loading, its existence afterwards tells whether the store wrote
// anything. The store is destroyed on return, so a write by its destructor shows as well. Flush
// must answer true even when there was nothing to write.
void PrepareLoadedStoreWithoutFile(const std::string& directory, const std::string& filePath,
                                   const std::function<void(Preferences&)>& apply) {
    // Values of all three types, and a float zero for the case that changes only its sign.
    WriteText(filePath, R"({"a": 1, "f": 1.5, "z": 0.0, "s": "x"})");
    Preferences store(directory);
    support::FileSystem::Delete(filePath);
    apply(store);
    EXPECT_TRUE(store.Flush());
}

TEST_P(PreferencesUnchanged, WritesNothing) {
    PrepareLoadedStoreWithoutFile(temp.Path(), FilePath(), GetParam().apply);
    EXPECT_FALSE(support::FileSystem::Exists(FilePath()));
}

TEST_P(PreferencesChanged, WritesTheNewState) {
    PrepareLoadedStoreWithoutFile(temp.Path(), FilePath(), GetParam().apply);
    EXPECT_TRUE(support::FileSystem::Exists(FilePath()));
}

// Setting an equal value of the same type, deleting a missing key and setting a refused value
// don't count as changes.
INSTANTIATE_TEST_SUITE_P(
    Table, PreferencesUnchanged,
    ::testing::Values(Operation{"Nothing", [](Preferences&) {}},
                      Operation{"Reads",
                                [](Preferences& store) {
                                    store.HasKey("a");
                                    store.GetInt("a");
                                    store.GetFloat("f");
                                    store.GetString("s");
                                }},
                      Operation{"SameInt", [](Preferences& store) { store.SetInt("a", 1); }},
                      Operation{"SameFloat", [](Preferences& store) { store.SetFloat("f", 1.5f); }},
                      Operation{"SameString", [](Preferences& store) { store.SetString("s", "x"); }},
                      Operation{"DeleteMissing", [](Preferences& store) { store.DeleteKey("missing"); }},
                      Operation{"RefusedFloat",
                                [](Preferences& store) {
                                    store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// A change of type counts even if the number is equal, as with 1 and 1.0f, and so does the sign of
// zero, although 0.0 == -0.0 holds in C++.
INSTANTIATE_TEST_SUITE_P(
    Table, PreferencesChanged,
    ::testing::Values(Operation{"OtherInt", [](Preferences& store) { store.SetInt("a", 2); }},
                      Operation{"SameNumberAsFloat", [](Preferences& store) { store.SetFloat("a", 1.0f); }},
                      Operation{"NegativeZero", [](Preferences& store) { store.SetFloat("z", -0.0f); }},
                      Operation{"OtherString", [](Preferences& store) { store.SetString("s", "y"); }},
                      Operation{"NewKey", [](Preferences& store) { store.SetString("new", ""); }},
                      Operation{"Delete", [](Preferences& store) { store.DeleteKey("a"); }},
                      Operation{"DeleteAll", [](Preferences& store) { store.DeleteAll(); }},
                      Operation{"ChangedAndBack",
                                [](Preferences& store) {
                                    // A value changed and then restored is still written: a
                                    // pending change isn't withdrawn because the state matches
                                    // what was loaded.
                                    store.SetInt("a", 2);
                                    store.SetInt("a", 1);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, AnEmptyStoreWritesNoFileUntilSomethingIsSet) {
    Preferences store(temp.Path());
    // There is nothing to remove, so neither call counts as a change and the flush has nothing to
    // write.
    store.DeleteAll();
    store.DeleteKey("a");
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(support::FileSystem::Exists(FilePath()));
}

struct Damage {
    const char* name;
    const char* content;
    const char* fault;
};

class PreferencesDamaged : public PreferencesTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(PreferencesDamaged, IsSetAsideWithOneLogLineAndTheStoreStartsEmpty) {
    // The file has to be in place first, because the store loads it, and sets it aside, while
    // being constructed.
    WriteText(FilePath(), GetParam().content);
    {
        Preferences store(temp.Path());
        EXPECT_FALSE(store.HasKey("coins"));
        EXPECT_FALSE(store.HasKey("sound"));

        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        // Counts lines of every level, so no warning or note may come with the error.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(errors[0].text.find("'" + FilePath() + "' is damaged"), std::string::npos)
            << errors[0].text;
        EXPECT_NE(errors[0].text.find(GetParam().fault), std::string::npos) << errors[0].text;

        const auto names = temp.Names();
        // One name is left: the damaged file was moved, not copied, and no new file appears before
        // a flush.
        ASSERT_EQ(names.size(), 1u);
        const std::string prefix =
            std::string(Preferences::FILE_NAME) + std::string(Preferences::DAMAGED_SUFFIX);
        // rfind with position 0 tests for a prefix. The rest of the name is left open, since it
        // has to differ between damaged files.
        EXPECT_EQ(names[0].rfind(prefix, 0), 0u) << names[0];
        EXPECT_NE(errors[0].text.find(names[0]), std::string::npos) << "the line names where the file went";
        EXPECT_EQ(ReadText(temp / names[0]), GetParam().content);

        store.SetInt("coins", 9);
        EXPECT_TRUE(store.Flush());
    }
    // The file written after the damage loads with its value, and the error count stays at one, so
    // the reload found nothing wrong.
    EXPECT_EQ(Preferences(temp.Path()).GetInt("coins"), 9);
    EXPECT_EQ(Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, PreferencesDamaged,
                         ::testing::Values(Damage{"NotJson", "coins=5\nsound=1\n", "not JSON"},
                                           Damage{"JsonArray", "[{\"coins\": 5}]", "the top level is array"},
                                           Damage{"UnsupportedType", "{\"coins\": 5, \"sound\": true}",
                                                  "key \"sound\" holds boolean"},
                                           Damage{"Truncated", "{\n  \"coins\": 5,\n  \"sou",
                                                  "not JSON: parse error at line 3"},
                                           Damage{"Empty", "", "not JSON"},
                                           Damage{"IntegerTooLarge", "{\"coins\": 99999999999}",
                                                  "outside the 32-bit integer range"}),
                         [](const auto& info) { return std::string(info.param.name); });

class PreferencesHostile : public PreferencesTest,
                           public ::testing::WithParamInterface<support::testing::HostileCase> {};

TEST_P(PreferencesHostile, IsKeptAsideWithOneLogLineAndTheStoreStartsEmptyAndPrivate) {
    support::testing::MakeHostileFile(GetParam().kind, FilePath(), Preferences::MAX_FILE_BYTES);
    // Taken before the store touches the path, to compare with what is found under the new name.
    const std::string was = support::testing::WhatIsAt(FilePath());
    Preferences store(temp.Path());
    EXPECT_FALSE(store.HasKey("coins"));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("'" + FilePath() + "' is damaged"), std::string::npos) << errors[0].text;
    EXPECT_NE(errors[0].text.find(GetParam().errorFragment), std::string::npos) << errors[0].text;
    const auto names = temp.Names();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(support::testing::WhatIsAt(temp / names[0]), was) << "kept aside as it was";

    store.SetInt("coins", 1);
    EXPECT_TRUE(store.Flush());
    struct stat info {};
    ASSERT_EQ(::stat(FilePath().c_str(), &info), 0);
    // 0077 masks the permission bits of group and others: 0600 leaves 0, while 0644 would leave
    // 044.
    EXPECT_EQ(info.st_mode & 0077, 0u) << "readable by others";
    EXPECT_EQ(Preferences(temp.Path()).GetInt("coins"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferencesHostile, ::testing::ValuesIn(support::testing::HostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, AStoreTooLargeToReadBackIsNotWritten) {
    Preferences store(temp.Path());
    // The text alone is as long as the limit, so the key, quotes and braces around it push the
    // file over.
    store.SetString("huge", std::string(Preferences::MAX_FILE_BYTES, 'x'));
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(support::FileSystem::Exists(FilePath()));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].text.find("more than the 8388608 a preferences file may have"), std::string::npos)
        << Errors()[0].text;
    // The refusal isn't lasting: with the large value gone, the same store flushes again.
    store.DeleteKey("huge");
    EXPECT_TRUE(store.Flush());
}

TEST_F(PreferencesTest, DamageTwiceInOneSecondKeepsBothDamagedFiles) {
    WriteText(FilePath(), "first damage");
    { Preferences store(temp.Path()); }
    WriteText(FilePath(), "second damage");
    { Preferences store(temp.Path()); }
    const auto names = temp.Names();
    ASSERT_EQ(names.size(), 2u);
    // Sorted below so that the check doesn't depend on which name got which content.
    std::vector<std::string> contents{ReadText(temp / names[0]), ReadText(temp / names[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(PreferencesTest, AFailedFlushKeepsTheChangesPendingLogsOnceAndSucceedsLater) {
    const std::string directory = temp / "data";
    support::FileSystem::CreateDirectories(directory);
    Preferences store(directory);
    // Without its directory the store can't write. This call removes a directory only if it is
    // empty, so the test also relies on the store having written nothing yet.
    std::filesystem::remove(directory);

    store.SetInt("coins", 3);
    EXPECT_FALSE(store.Flush());
    // A second false shows that the change is still pending; had the first failure dropped it,
    // there would be nothing to write and the flush would answer true.
    EXPECT_FALSE(store.Flush());
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u) << "a repeated failure is logged once";
    EXPECT_NE(errors[0].text.find(store.FilePath()), std::string::npos) << errors[0].text;
    EXPECT_NE(errors[0].text.find("No such file or directory"), std::string::npos) << errors[0].text;

    support::FileSystem::CreateDirectories(directory);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Preferences(directory).GetInt("coins"), 3);
}

struct Unstorable {
    const char* name;
    std::function<void(Preferences&)> apply;
    // Text to look for in the log line. For the invalid key it stops before the bad byte, so the
    // test doesn't depend on how the log shows that byte.
    const char* key;
};

class PreferencesUnstorable : public PreferencesTest, public ::testing::WithParamInterface<Unstorable> {};

TEST_P(PreferencesUnstorable, IsRefusedWithALineNamingTheKeyAndTheOldValueStays) {
    {
        Preferences store(temp.Path());
        store.SetInt("kept", 5);
        GetParam().apply(store);
        EXPECT_EQ(store.GetInt("kept"), 5);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].text.find(GetParam().key), std::string::npos) << errors[0].text;
        // The refused value was not taken in, so it can't make the whole flush fail.
        EXPECT_TRUE(store.Flush());
    }
    Preferences reloaded(temp.Path());
    EXPECT_EQ(reloaded.GetInt("kept"), 5);
    EXPECT_EQ(Errors().size(), 1u) << "the file written after a refusal loads cleanly";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PreferencesUnstorable,
    ::testing::Values(
        Unstorable{"NaN", [](Preferences& s) { s.SetFloat("kept", std::numeric_limits<float>::quiet_NaN()); },
                   "\"kept\""},
        Unstorable{"Infinity",
                   [](Preferences& s) { s.SetFloat("kept", -std::numeric_limits<float>::infinity()); },
                   "\"kept\""},
        Unstorable{"InvalidUtf8Text", [](Preferences& s) { s.SetString("kept", "\xC3("); }, "\"kept\""},
        Unstorable{"InvalidUtf8Key", [](Preferences& s) { s.SetInt("bad\xFFkey", 1); }, "\"bad"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferencesCurrent, IsTheStoreLastSetAndIsClearedWhenThatStoreGoes) {
    TemporaryDirectory temp;
    // Relies on no current store being left by an earlier test in the same process.
    EXPECT_THROW(Preferences::Current(), support::InvalidOperationError);
    auto first = std::make_unique<Preferences>(temp.Path());
    Preferences second(temp.Path());
    // SetCurrent returns the store it replaces, null at first, and takes a plain pointer: the
    // unique_ptr goes on owning the store.
    EXPECT_EQ(Preferences::SetCurrent(first.get()), nullptr);
    EXPECT_EQ(&Preferences::Current(), first.get());
    EXPECT_EQ(Preferences::SetCurrent(&second), first.get());
    EXPECT_EQ(&Preferences::Current(), &second);

    Preferences::SetCurrent(first.get());
    // Destroying the store that is current clears the pointer, so that Current throws and doesn't
    // return a dangling reference.
    first.reset();
    EXPECT_THROW(Preferences::Current(), support::InvalidOperationError);
}

}  // namespace
}  // namespace engine
