/*
 * Builds the IoError values for failed system calls and short reads. FromErrno maps errno to a
 * 32-bit code that callers can test without knowing errno.
 */
#include "support/io/IoErrors.h"

#include <cerrno>
#include <cstring>

namespace support {

namespace {
constexpr std::uint32_t FAILURE_FACILITY_WIN32 = 0x80070000u;
constexpr std::uint32_t ERROR_HANDLE_DISK_FULL = 0x27;
constexpr std::uint32_t ERROR_DISK_FULL = 0x70;
constexpr std::uint32_t ERROR_GEN_FAILURE = 0x1F;
}  // namespace

IoError IoError::FromErrno(const std::string& what, int errnoValue) {
    // Any errno not singled out below gets this general code, 0x8007001F.
    std::uint32_t code = FAILURE_FACILITY_WIN32 | ERROR_GEN_FAILURE;
    if (errnoValue == ENOSPC) code = FAILURE_FACILITY_WIN32 | ERROR_DISK_FULL;
#ifdef EDQUOT
    if (errnoValue == EDQUOT) code = FAILURE_FACILITY_WIN32 | ERROR_HANDLE_DISK_FULL;
#endif
    return IoError(what + ": " + std::strerror(errnoValue), code, errnoValue);
}

// Code() and Errno() stay 0, as no system call failed.
EndOfStreamError::EndOfStreamError(std::size_t wanted, std::size_t got)
    : IoError("unexpected end of stream: wanted " + std::to_string(wanted) + " bytes, got " +
              std::to_string(got)) {}

}  // namespace support
