// A whole resource folder from arbitrary bytes: the input, split at NUL bytes, is the files F0.json,
// F1.json, ... (at most FILES of them), whose templates may nest each other ("template": "F1") and
// name the reflection tests' fixtures and components. Loading F0 answers a template or logs an
// error, and never crashes, leaks, hangs or grows without bound, however the files nest; a
// template that loads must instantiate into a world.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "TemplateFuzzing.h"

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
    fuzzing::LoadAndInstantiate(Folder(std::string_view(reinterpret_cast<const char*>(data), size)), "F0");
    return 0;
}
