// A whole resource folder from arbitrary bytes: the input, split at NUL bytes, is the files F0.json,
// F1.json, ... (at most FILES of them), whose templates may nest each other ("template": "F1") and
// name the reflection tests' fixtures and components. Loading F0 answers a template or logs an
// error, and never crashes, leaks, hangs or grows without bound, however the files nest; a
// template that loads must instantiate into a world.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/FolderFileSource.h"
#include "engine/reflect/Instantiate.h"
#include "engine/reflect/Resources.h"
#include "engine/reflect/TestComponents.h"
#include "support/log/PlatformLog.h"

namespace {

constexpr std::size_t FILES = 8;

std::map<std::string, std::string> Folder(std::string_view input) {
    std::map<std::string, std::string> files;
    for (std::size_t i = 0; i < FILES && !input.empty(); ++i) {
        const std::size_t end = i + 1 < FILES ? input.find('\0') : std::string_view::npos;
        files["F" + std::to_string(i) + ".json"] = std::string(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return files;
}

}  // namespace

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
        Folder(std::string_view(reinterpret_cast<const char*>(data), size)), &fixtures));
    if (const auto loaded = resources.Load<engine::Template>("F0")) engine::Instantiate(loaded);
    return 0;
}
