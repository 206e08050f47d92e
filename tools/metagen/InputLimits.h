#pragma once

#include <cstdint>

#include "support/io/InputFile.h"

namespace tools {

// The tool's inputs are opened through support::OpenInputFile with these kinds: far above any real
// input, low enough that a mistaken or hostile path cannot exhaust memory.
inline constexpr support::InputKind JSON_INPUT{"JSON input", 64u << 20};
inline constexpr support::InputKind MSGPACK_INPUT{"MessagePack input", 64u << 20};
inline constexpr support::InputKind LZ4_INPUT{"LZ4 input", 64u << 20};
inline constexpr support::InputKind BUNDLE_INPUT{"bundle", 256u << 20};
inline constexpr support::InputKind SECRET_INPUT{"secret file", 4096};

}  // namespace tools
