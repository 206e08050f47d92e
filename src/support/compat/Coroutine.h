#pragma once

// The coroutine library types under one name on every platform: C++20's <coroutine> where the
// standard library has it, else the Coroutines TS's <experimental/coroutine>, which the browser
// build's libc++ (LLVM 13) has in its place and which the compiler then uses for co_await.
#if __has_include(<coroutine>)
#include <coroutine>
namespace support {
template <class Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
}  // namespace support
#else
#include <experimental/coroutine>
namespace support {
template <class Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
}  // namespace support
#endif
