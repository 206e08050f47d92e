#include "metagen/meta/io/MsgPackDataWriter.h"

namespace metagen {

MsgPackDataWriter::MsgPackDataWriter(support::Stream& stream)
    : _stream(&stream), _writer(stream), _space{1} {}

void MsgPackDataWriter::reset(support::Stream& stream) {
    _stream = &stream;
    _writer = MsgPack::MsgPackWriter(stream);
    _space.assign(1, 1);
}

MetaIoError MsgPackDataWriter::decSpace() {
    if (_space.empty()) return MetaIoError::NO_SPACE_LEFT_IN_ARRAY;
    std::int32_t& left = _space.back();
    if (left < 1) {
        // A level with no room left is dropped: the document is broken from here on anyway.
        _space.pop_back();
        return MetaIoError::NO_SPACE_LEFT_IN_ARRAY;
    }
    --left;
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataWriter::Settle(MetaIoError result) {
    if (result != MetaIoError::NONE || _space.size() <= 1) _writer.Flush();
    return result;
}

MetaIoError MsgPackDataWriter::WriteI32(std::int32_t value) {
    _writer.Write(value);
    return Settle(decSpace());
}

MetaIoError MsgPackDataWriter::WriteU32(std::uint32_t value) {
    _writer.Write(value);
    return Settle(decSpace());
}

MetaIoError MsgPackDataWriter::WriteFloat(float value) {
    _writer.Write(value);
    return Settle(decSpace());
}

MetaIoError MsgPackDataWriter::WriteBool(bool value) {
    _writer.Write(value);
    return Settle(decSpace());
}

MetaIoError MsgPackDataWriter::WriteString(std::string_view value) {
    _writer.Write(value);
    return Settle(decSpace());
}

MetaIoError MsgPackDataWriter::BeginContainer(std::int32_t len) {
    if (len < 0) return Settle(MetaIoError::GENERIC);
    const MetaIoError result = decSpace();
    if (result != MetaIoError::NONE) return Settle(result);
    _space.push_back(len);
    _writer.WriteArrayHeader(static_cast<std::uint32_t>(len));
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataWriter::EndContainer() {
    if (_space.size() < 2) return Settle(MetaIoError::ARRAY_STACK_IS_EMPTY);
    const std::int32_t left = _space.back();
    _space.pop_back();
    return Settle(left != 0 ? MetaIoError::HAS_LEFT_SPACE : MetaIoError::NONE);
}

}  // namespace metagen
