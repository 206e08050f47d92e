/*
 * Checks that the tool's `id` command prints a string's CRC-32, cut to 28 bits, in decimal; the
 * string first loses its leading `@` or `?` and gains `.conf.js`.
 */
#include <gtest/gtest.h>

#include <string>

#include "metagen/hash/Crc32.h"
#include "tools/metagen/RunMetagen.h"

namespace tools::testing {
namespace {

std::string Crc28Line(std::string_view text) {
    const std::uint32_t crc =
        metagen::Crc32::Compute(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // Clearing the top four bits keeps the number below 268435456.
    return std::to_string(crc & 0x0FFFFFFFu) + "\n";
}

TEST(IdCommand, PrintsTheBundleIdOfAStringId) {
    EXPECT_EQ(RunMetagen({"id", "@news/main"}).output, Crc28Line("news/main.conf.js"));
    EXPECT_EQ(RunMetagen({"id", "?a"}).output, Crc28Line("a.conf.js"));
}

TEST(IdCommand, NeedsTheString) {
    EXPECT_NE(RunMetagen({"id"}).exitCode, 0);
}

}  // namespace
}  // namespace tools::testing
