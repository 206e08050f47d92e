/*
 * Gives each test its own world, registered component types, a captured log and resources whose
 * files can be partly in memory. Test types are registered and log echo is turned off in the
 * constructor, and the destructor turns echo on again.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/FolderFileSource.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/TestComponents.h"
#include "support/log/PlatformLog.h"

namespace reflect_test {

// A fresh world, the test types registered, and resources from the fixture folder under any
// files a test adds in memory; the platform log is captured.
class WorldFixture : public testing::Test {
protected:
    WorldFixture() {
        RegisterTestTypes();
        support::PlatformLog::SetEcho(false);
    }
    ~WorldFixture() override { support::PlatformLog::SetEcho(true); }

    // Destroys the previous Resources, so references returned earlier become invalid.
    engine::Resources& WithFiles(std::map<std::string, std::string> files) {
        _resources =
            std::make_unique<engine::Resources>(std::make_unique<FakeFileSource>(std::move(files), &_folder));
        return *_resources;
    }
    // Keeps the files of an earlier WithFiles call, if there was one.
    engine::Resources& Fixtures() { return _resources ? *_resources : WithFiles({}); }

    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) {
            if (line.level == support::LogLevel::Error) lines.push_back(line.text);
        }
        return lines;
    }

    engine::World world;
    support::PlatformLog::Capture log;

private:
    // Declared before _resources, whose file source points to it, so it is destroyed after it.
    engine::FolderFileSource _folder{std::string(DW_SOURCE_DIR) + "/tests/engine/reflect/fixtures/Resources"};
    std::unique_ptr<engine::Resources> _resources;
};

}  // namespace reflect_test
