/*
 * Checks which resource paths IsSafeResourcePath accepts, from a table that pairs each path with
 * the expected answer.
 */
#include "engine/reflect/ResourcePath.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The path is a std::string and not a C string so that a row can contain a NUL character.
struct PathCase {
    std::string path;
    bool safe;
};

class ResourcePaths : public testing::TestWithParam<PathCase> {};

TEST_P(ResourcePaths, StayInsideTheRoot) {
    EXPECT_EQ(IsSafeResourcePath(GetParam().path), GetParam().safe);
}

// Dots inside a longer segment are fine, as in "a..b/c.d"; a segment that is exactly "." or ".."
// is refused, as is an empty one, including after a trailing slash. The last row passes the length
// 7 explicitly: without it the string would end at the NUL and become "Lev", an ordinary name.
INSTANTIATE_TEST_SUITE_P(ResourcePath, ResourcePaths,
                         testing::Values(PathCase{"Levels/Level3", true}, PathCase{"Raft", true},
                                         PathCase{"ext_config/configs/packed_bundle", true},
                                         PathCase{"a..b/c.d", true}, PathCase{"", false},
                                         PathCase{"/etc/passwd", false}, PathCase{"../secrets", false},
                                         PathCase{"Levels/../../x", false}, PathCase{"Levels/..", false},
                                         PathCase{"./Levels", false}, PathCase{"Levels//Level3", false},
                                         PathCase{"Levels/", false}, PathCase{"Levels\\..\\x", false},
                                         PathCase{"C:/Windows", false},
                                         PathCase{std::string("Lev\0els", 7), false}));

}  // namespace
}  // namespace engine
