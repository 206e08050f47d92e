// The JSON template reader over arbitrary text: loading answers a template or logs an error, and
// never crashes, leaks or hangs, however deep or malformed the text. A template that loads must
// instantiate into a world. Nested templates and resources it names come from the reflection tests'
// fixture folder, whose components are registered here.
#include <cstddef>
#include <cstdint>
#include <string>

#include "TemplateFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::LoadAndInstantiate({{"Fuzz.json", std::string(reinterpret_cast<const char*>(data), size)}},
                                "Fuzz");
    return 0;
}
