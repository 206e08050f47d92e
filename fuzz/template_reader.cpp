// The JSON template reader over arbitrary text: loading answers a template or logs an error, and
// never crashes, leaks or hangs, however deep or malformed the text. A template that loads must
// instantiate into a world. Nested templates and resources it names come from the reflection tests'
// fixture folder, whose components are registered here.
#include <cstddef>
#include <cstdint>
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::FolderFileSource fixtures(std::string(DW_SOURCE_DIR) +
                                                   "/tests/engine/reflect/fixtures/Resources");
    static const bool ready = [] {
        support::PlatformLog::SetEcho(false);
        return true;
    }();
    static_cast<void>(ready);

    engine::World world;
    reflect_test::RegisterTestTypes();
    engine::Resources resources(std::make_unique<reflect_test::FakeFileSource>(
        std::map<std::string, std::string>{
            {"Fuzz.json", std::string(reinterpret_cast<const char*>(data), size)}},
        &fixtures));
    if (const auto loaded = resources.Load<engine::Template>("Fuzz")) engine::Instantiate(loaded);
    return 0;
}
