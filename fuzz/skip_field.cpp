// SkipField over arbitrary bytes: it must stop at the end of the data or raise the format error,
// never crash, read outside the input, hang on huge declared counts or overflow the stack.
#include <cstddef>
#include <cstdint>
#include <span>

#include "metagen/meta/io/MsgPackDataReader.h"
#include "metagen/msgpack/FormatError.h"
#include "support/io/MemoryStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    support::MemoryStream stream(std::span<const std::uint8_t>(data, size));
    metagen::MsgPackDataReader reader(stream);
    try {
        while (reader.SkipField()) {
            // Each skipped value moves forward; the loop ends at the end of the data.
        }
        if (stream.Position() != static_cast<std::int64_t>(size)) __builtin_trap();
    } catch (const metagen::MsgPack::FormatError&) {
    }
    return 0;
}
