#pragma once

#include <memory>

#include "metagen/meta/io/MsgPackDataReader.h"
#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/meta/sync/IMetaStruct.h"
#include "metagen/meta/sync/MetaSyncContext.h"
#include "support/io/MemoryStream.h"

namespace metagen {

// A serialized copy of a record in memory with a read context on it, positioned at the record's
// array header: what a deep copy reads from. It owns the bytes, the reader and the writer; the
// context points into it and is valid while the clone source lives (moving it keeps it valid).
class MetaCloneSource {
public:
    // Writes `source` as one array; its write errors raise MetaException.
    explicit MetaCloneSource(const IMetaStruct& source);

    MetaSyncContext& Context() { return _context; }
    MsgPackDataReader& Reader() { return *_reader; }

private:
    std::unique_ptr<support::MemoryStream> _stream;
    std::unique_ptr<MsgPackDataReader> _reader;
    std::unique_ptr<MsgPackDataWriter> _writer;
    MetaSyncContext _context;
};

}  // namespace metagen
