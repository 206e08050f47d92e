#pragma once

#include <cstdint>
#include <string>

#include "metagen/msgpack/MetagenError.h"

namespace metagen::MsgPack {

// Malformed MessagePack input: an undefined format byte, or a stream that ends inside a header's
// further bytes, inside a raw's payload or inside the items of a container being skipped.
// `Offset` is the byte offset in the stream of the value at fault, or -1 when the stream cannot
// tell its position; the message names the offset too.
class FormatError : public MetagenError {
public:
    FormatError(const std::string& problem, std::int64_t offset);

    std::int64_t Offset() const { return _offset; }

private:
    std::int64_t _offset;
};

}  // namespace metagen::MsgPack
