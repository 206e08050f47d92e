/*
 * Checks the version and revision constants in two ways: as compiled into this test, and in a
 * header generated anew for a directory outside Git. Generate runs the CMake script as a separate
 * process and hands back the text of the header, which the second test searches for the
 * placeholder values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "game/flow/Settings.h"
#include "support/io/TemporaryDirectory.h"

namespace game {
namespace {

std::string Generate(const std::string& sourceDir, const std::string& output) {
    // The single quotes keep paths with spaces whole when the shell splits the command.
    const std::string command = std::string("cmake -DSOURCE_DIR='") + sourceDir + "' -DTEMPLATE='" +
                                DW_SOURCE_DIR + "/src/game/flow/Settings.h.in' -DOUTPUT='" + output +
                                "' -P '" + DW_SOURCE_DIR + "/src/game/BuildInfo.cmake' >/dev/null 2>&1";
    // A failed run answers an empty string, and so does an output that cannot be opened, so the
    // caller's check for an empty header covers both.
    if (std::system(command.c_str()) != 0) return "";
    std::ifstream in(output);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Settings, CarriesTheVersionAndTheRevisionOfTheCheckoutItWasBuiltFrom) {
    EXPECT_EQ(Settings::VERSION, "0.01.0");
    EXPECT_EQ(Settings::VERSION_CODE, 100u);
    EXPECT_EQ(Settings::DATA_FILE, "game.dat");
    EXPECT_EQ(Settings::PACKAGE_ID_FULL, Settings::PACKAGE_ID);
    // A build made without Git has no revision to check, so the number, hash and branch are tested
    // only when the hash is known.
    if (Settings::VERSION_REV_HASH != Settings::REVISION_UNKNOWN) {
        EXPECT_GT(Settings::VERSION_REV_NUMBER, 0u);
        EXPECT_EQ(Settings::VERSION_REV_HASH.find_first_not_of("0123456789abcdef"), std::string_view::npos);
        EXPECT_NE(Settings::VERSION_BRANCH, "");
    }
}

TEST(Settings, ABuildOutsideGitGetsPlaceholders) {
    support::testing::TemporaryDirectory outside;
    const std::string header = Generate(outside.Path(), outside.Path() + "/Settings.h");
    ASSERT_FALSE(header.empty());
    EXPECT_NE(header.find("VERSION_REV_NUMBER = 0;"), std::string::npos) << header;
    EXPECT_NE(header.find("VERSION_REV_HASH = \"unknown\";"), std::string::npos);
    EXPECT_NE(header.find("VERSION_BRANCH = \"unknown\";"), std::string::npos);
    EXPECT_EQ(header.find('@'), std::string::npos) << "every placeholder filled";
}

}  // namespace
}  // namespace game
