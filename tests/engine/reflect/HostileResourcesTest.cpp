/*
 * Puts a faulty file where each Resources reader looks for its own and checks that the reader
 * answers empty and logs the fault once. The cases come from a shared list, and each is run
 * against the readers in READERS. Every reader gets a new temporary root and a new Resources, so
 * no file or cached result carries over from the one before.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/reflect/FolderFileSource.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/SettingsAsset.h"
#include "engine/reflect/TestRecords.h"
#include "support/io/HostileFiles.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

using reflect_test::EnvironmentSettings;
using support::testing::HostileCase;
using support::testing::HostileFile;
using support::testing::TemporaryDirectory;

// Every way Resources reads a file, with the file it asks the source for and that kind's limit.
struct ResourceReader {
    const char* name;
    const char* file;
    std::uint64_t maxBytes;
    // Reduces the different result types to one question, whether anything was loaded. Lambdas
    // without captures convert to this plain pointer.
    bool (*read)(Resources&);
};

const ResourceReader READERS[] = {
    {"Load", "Environments/Dusk.json", Resources::MAX_JSON_BYTES,
     [](Resources& r) { return r.Load<EnvironmentSettings>("Environments/Dusk") != nullptr; }},
    {"LoadText", "Data/Notes.txt", Resources::MAX_TEXT_BYTES,
     [](Resources& r) { return r.LoadText("Data/Notes").has_value(); }},
    {"LoadBytes", "Data/Blob.bytes", Resources::MAX_BYTES_BYTES,
     [](Resources& r) { return r.LoadBytes("Data/Blob").has_value(); }},
};

class HostileResources : public testing::TestWithParam<HostileCase> {
protected:
    // Registered up front so that a failing Load is due to the file and not to an unknown asset
    // type.
    HostileResources() { RegisterSettingsAsset<EnvironmentSettings>("EnvironmentSettings"); }
    // Turns the echo off and keeps the earlier setting, which the destructor puts back for the
    // tests that follow.
    const bool _echo = support::PlatformLog::SetEcho(false);
    ~HostileResources() override { support::PlatformLog::SetEcho(_echo); }
};

TEST_P(HostileResources, EveryReaderLogsTheFileAndTheFaultAndAnswersEmpty) {
    for (const ResourceReader& reader : READERS) {
        // Text and bytes are not parsed: deep nesting is only a fault of a JSON resource.
        if (GetParam().kind == HostileFile::NestedTooDeep && std::string(reader.name) != "Load") continue;
        SCOPED_TRACE(reader.name);
        TemporaryDirectory root;
        const std::string file = root / reader.file;
        // The new root is empty, so Environments or Data has to exist before a file can be placed
        // in it.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        support::testing::MakeHostileFile(GetParam().kind, file, reader.maxBytes);

        // Starts before Resources is built, so a line logged during construction would also break
        // the count of one.
        support::PlatformLog::Capture log;
        Resources resources(std::make_unique<FolderFileSource>(root.Path()));
        EXPECT_FALSE(reader.read(resources));
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].text;
        EXPECT_NE(line.find(reader.file), std::string::npos) << line;
        EXPECT_NE(line.find(GetParam().errorFragment), std::string::npos) << line;
        // Reading must not replace or remove what it was pointed at: a link is still a link
        // afterwards, and kinds without a special form are still plain files.
        EXPECT_EQ(support::testing::WhatIsAt(file),
                  std::string(GetParam().kind == HostileFile::Fifo            ? "fifo"
                              : GetParam().kind == HostileFile::LinkToDevZero ? "link"
                              : GetParam().kind == HostileFile::Directory     ? "directory"
                                                                              : "file"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileResources, testing::ValuesIn(support::testing::HostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
