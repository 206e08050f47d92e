#pragma once

#include <cstdint>
#include <string>

#include "metagen/msgpack/MetagenError.h"

namespace metagen {

// An entry whose bytes cannot be made into a record at all, whatever the strictness of the store:
// an LZ4 entry declaring more decoded bytes than its compressed bytes can give, or decoding to
// more than it declared; an FMT_FILE_REF entry whose file cannot be read; an FMT_LZ4_REF entry.
// The message names the entry id and the byte offset of its bytes in the bundle.
class ConfigsError : public MetagenError {
public:
    ConfigsError(std::uint32_t entryId, std::int64_t offset, const std::string& problem);

    std::uint32_t EntryId() const { return _entryId; }
    std::int64_t Offset() const { return _offset; }

private:
    std::uint32_t _entryId;
    std::int64_t _offset;
};

}  // namespace metagen
