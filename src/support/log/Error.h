#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace support {

// Raised by Error::Verify and Error::Assert; carries the given text (possibly empty).
class VerificationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Verification helpers: when the condition is false they raise VerificationError with no text, the
// message, or the format filled positionally ("{0}", "{1}" ...) with the values. Callers do not
// catch these: they mark broken inputs that cannot be gone on with.
class Error {
public:
    static void Verify(bool condition) {
        if (!condition) throw VerificationError("");
    }
    // The message is a view so that a passing check costs no allocation.
    static void Verify(bool condition, std::string_view message) {
        if (!condition) throw VerificationError(std::string(message));
    }
    template <class First, class... Rest>
    static void Verify(bool condition, std::string_view format, const First& first, const Rest&... rest) {
        if (!condition) throw VerificationError(fmt::format(fmt::runtime(format), first, rest...));
    }

    static void Assert(bool condition) { Verify(condition); }
    static void Assert(bool condition, std::string_view message) { Verify(condition, message); }
    template <class First, class... Rest>
    static void Assert(bool condition, std::string_view format, const First& first, const Rest&... rest) {
        Verify(condition, format, first, rest...);
    }
};

// A value record of an error code and a message.
struct ErrorStatus {
    std::int32_t error = 0;
    std::string msg;

    void Reset() {
        error = 0;
        msg.clear();
    }
    bool IsOk() const { return error == 0 && msg.empty(); }
};

}  // namespace support
