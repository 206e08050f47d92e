/*
 * Composes the message text before the base class is built, leaving the offset out when it is
 * negative so that -1 never appears in it.
 */
#include "metagen/msgpack/FormatError.h"

namespace metagen::MsgPack {

namespace {
std::string WithOffset(const std::string& problem, std::int64_t offset) {
    if (offset < 0) return "MessagePack format error: " + problem;
    return "MessagePack format error at offset " + std::to_string(offset) + ": " + problem;
}
}  // namespace

FormatError::FormatError(const std::string& problem, std::int64_t offset)
    : MetagenError(WithOffset(problem, offset)), _offset(offset) {}

}  // namespace metagen::MsgPack
