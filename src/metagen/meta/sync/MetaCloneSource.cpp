#include "metagen/meta/sync/MetaCloneSource.h"

#include "metagen/meta/sync/Meta.h"

namespace metagen {

MetaCloneSource::MetaCloneSource(const IMetaStruct& source)
    : _stream(std::make_unique<support::MemoryStream>()),
      _reader(std::make_unique<MsgPackDataReader>(*_stream)),
      _writer(std::make_unique<MsgPackDataWriter>(*_stream)) {
    MetaSyncContext write{false, _reader.get(), _writer.get(), nullptr, MetaSyncContextOpts::NONE};
    // A write context only reads the record's fields, so the const is kept in effect.
    Meta::Sync(write, const_cast<IMetaStruct&>(source));
    _stream->SetPosition(0);
    _context = MetaSyncContext::NewForRead(nullptr, *_reader);
}

}  // namespace metagen
