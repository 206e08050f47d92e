/*
 * Holds the writer's less common paths: rebinding, values that no open array can take, and growth
 * of the level stack.
 */
#include "metagen/meta/io/MsgPackDataWriter.h"

namespace metagen {

MsgPackDataWriter::MsgPackDataWriter(support::Stream& stream) : _stream(&stream), _writer(stream) {}

void MsgPackDataWriter::reset(support::Stream& stream) {
    _stream = &stream;
    _writer = MsgPack::MsgPackWriter(stream);
    // _outer may keep old entries, since Push overwrites a slot before Pop reads it.
    _depth = 1;
    _outermost = 1;
    _left = 0;
}

MetaIoError MsgPackDataWriter::decSpaceOutsideArray() {
    if (_depth >= 2) {
        Pop();
    } else if (_depth == 1) {
        if (_outermost >= 1) {
            --_outermost;
            return MetaIoError::NONE;
        }
        // From here on every value is refused until reset.
        _depth = 0;
    }
    return MetaIoError::NO_SPACE_LEFT_IN_ARRAY;
}

void MsgPackDataWriter::GrowOuter() {
    // The sizes run 0, 4, 12, 28; the 4 lets an empty vector grow.
    _outer.resize(_outer.size() * 2 + 4);
}

}  // namespace metagen
