#pragma once

#include <string>
#include <string_view>

namespace metagen {

// A short stand-in for the device's unique identifier, for records and diagnostics that only need
// to tell whether the device changed: the first 16 hexadecimal digits of SHA-256 of the id. The id
// itself is the save file's password material (reversed), so it is never stored or logged.
std::string DeviceFingerprint(std::string_view deviceId);

}  // namespace metagen
