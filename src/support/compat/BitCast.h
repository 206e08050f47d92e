#pragma once

#include <cstring>
#include <type_traits>

namespace support {

// std::bit_cast, which the browser build's libc++ (LLVM 13) lacks: the bytes of `from` read as a To.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) To BitCast(const From& from)
noexcept {
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
}

}  // namespace support
