/*
 * Builds the error's message, such as "config entry 7 at byte 120: " followed by the problem, and
 * keeps both numbers.
 */
#include "metagen/conf/ConfigsError.h"

namespace metagen {

ConfigsError::ConfigsError(std::uint32_t entryId, std::int64_t offset, const std::string& problem)
    : MetagenError("config entry " + std::to_string(entryId) + " at byte " + std::to_string(offset) + ": " +
                   problem),
      _entryId(entryId),
      _offset(offset) {}

}  // namespace metagen
