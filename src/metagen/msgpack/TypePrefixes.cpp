/*
 * Turns a type prefix into readable text: the enumerator's name where the switch has a case,
 * otherwise the value in hexadecimal, so a caller gets usable text even for a byte cast to the
 * enum without a check.
 */
#include "metagen/msgpack/TypePrefixes.h"

#include <string>

namespace metagen::MsgPack {

std::string TypePrefixName(TypePrefixes type) {
    // The fixnum and fix container cases match only the enumerator itself, not a header byte with
    // a value or length packed in: 0x93, a fixarray of three, comes out as "0x93" unless the
    // caller reduces it to FixArray first.
    switch (type) {
        case TypePrefixes::PositiveFixNum:
            return "PositiveFixNum";
        case TypePrefixes::FixMap:
            return "FixMap";
        case TypePrefixes::FixArray:
            return "FixArray";
        case TypePrefixes::FixRaw:
            return "FixRaw";
        case TypePrefixes::Nil:
            return "Nil";
        case TypePrefixes::False:
            return "False";
        case TypePrefixes::True:
            return "True";
        case TypePrefixes::Float:
            return "Float";
        case TypePrefixes::Double:
            return "Double";
        case TypePrefixes::UInt8:
            return "UInt8";
        case TypePrefixes::UInt16:
            return "UInt16";
        case TypePrefixes::UInt32:
            return "UInt32";
        case TypePrefixes::UInt64:
            return "UInt64";
        case TypePrefixes::Int8:
            return "Int8";
        case TypePrefixes::Int16:
            return "Int16";
        case TypePrefixes::Int32:
            return "Int32";
        case TypePrefixes::Int64:
            return "Int64";
        case TypePrefixes::Raw16:
            return "Raw16";
        case TypePrefixes::Raw32:
            return "Raw32";
        case TypePrefixes::Array16:
            return "Array16";
        case TypePrefixes::Array32:
            return "Array32";
        case TypePrefixes::Map16:
            return "Map16";
        case TypePrefixes::Map32:
            return "Map32";
        case TypePrefixes::NegativeFixNum:
            return "NegativeFixNum";
    }
    static constexpr char HEX[] = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned>(type);
    // Starting from a std::string makes each + append a character; a bare literal plus a char
    // would be pointer arithmetic. 0xC1 picks digits 12 and 1, giving "0xC1".
    return std::string("0x") + HEX[byte >> 4] + HEX[byte & 0xF];
}

}  // namespace metagen::MsgPack
