#pragma once
// What the template fuzz targets share: a fresh world with the reflection tests' components, and
// resources served from the given files over the reflection tests' fixtures.
#include <map>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/FolderFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/TestComponents.h"
#include "support/log/PlatformLog.h"

namespace fuzzing {

// Loads the template `root` from `files` and instantiates it when it loads; a file that does not
// load is logged (the log's echo is off, so the fuzzer's output stays readable).
inline void LoadAndInstantiate(std::map<std::string, std::string> files, const std::string& root) {
    static const engine::FolderFileSource fixtures(std::string(DW_SOURCE_DIR) +
                                                   "/tests/engine/reflect/fixtures/Resources");
    static const bool ready = [] {
        support::PlatformLog::SetEcho(false);
        return true;
    }();
    static_cast<void>(ready);

    engine::World world;
    reflect_test::RegisterTestTypes();
    engine::Resources resources(std::make_unique<reflect_test::FakeFileSource>(std::move(files), &fixtures));
    if (const auto loaded = resources.Load<engine::Template>(root)) engine::Instantiate(loaded);
}

}  // namespace fuzzing
