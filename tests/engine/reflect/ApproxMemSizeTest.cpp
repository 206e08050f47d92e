/*
 * Checks the size estimate that GetApproxMemSize adds up from the fields a type lists in `Fields`.
 * The function remembers what it has counted from one call to the next, and passing true as the
 * last argument clears that memory. The order of calls therefore matters, and a test that needs a
 * full count starts with true.
 */
#include "engine/reflect/ApproxMemSize.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/TestRecords.h"

namespace engine {
namespace {

using reflect_test::EnemySpawnTime;
using reflect_test::EnvironmentSettings;
using reflect_test::Segment;
using reflect_test::Shark;

constexpr std::size_t P = sizeof(void*);

// Holds a field of each kind to be counted, with fixed contents so that the sum can be worked out
// by hand.
struct Sized {
    Segment segment = Segment::Left;
    std::int16_t small = 0;
    double number = 0;
    glm::vec3 position{0};
    std::string text = "abc";
    std::vector<float> floats = {1, 2};
    std::vector<std::string> texts = {"long text", "x"};
    std::vector<EnemySpawnTime> times = {{1}, {2}, {3}};
    AnimationCurve curve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    EnemySpawnTime nested{4};
    // Empty by default, which costs one pointer; the sharing test fills it.
    ResourceRef<EnvironmentSettings> settings;

    template <class V>
    static void Fields(V& v) {
        v("segment", &Sized::segment);
        v("small", &Sized::small);
        v("number", &Sized::number);
        v("position", &Sized::position);
        v("text", &Sized::text);
        v("floats", &Sized::floats);
        v("texts", &Sized::texts);
        v("times", &Sized::times);
        v("curve", &Sized::curve);
        v("nested", &Sized::nested);
        v("settings", &Sized::settings);
    }
};

struct Empty {
    template <class V>
    static void Fields(V&) {}
};

TEST(ApproxMemSize, CountsEachKindOfField) {
    const Sized sized;
    // With 8-byte pointers this comes to 156. `texts` adds 2 * 2 for its two elements, so the nine
    // characters of "long text" have no effect on the sum.
    const std::size_t expected = 4             // enumeration
                                 + 2 + 8 + 12  // int16, double, vec3
                                 + 3 * 2       // text, 2 bytes per character
                                 + P + 2 * 4   // list of floats
                                 + P + 2 * P +
                                 2 * 2             // list of texts: pointers, plus its length in characters
                                 + P + 3 * 4       // list of records: their size
                                 + P + P + 2 * 16  // curve: itself and its key list
                                 + 4               // nested record: its fields
                                 + P;              // an empty resource reference
    EXPECT_EQ(GetApproxMemSize(&sized, 2, true), expected);
}

TEST(ApproxMemSize, ANullObjectCountsOnePointerAndOneWithoutFieldsNothing) {
    // The type is spelled out because a bare nullptr gives the template nothing to deduce from.
    EXPECT_EQ(GetApproxMemSize<Sized>(nullptr, 2, true), P);
    const Empty empty;
    EXPECT_EQ(GetApproxMemSize(&empty, 2, true), 0u);
}

TEST(ApproxMemSize, CountsTheTypeChain) {
    const Shark shark;
    EXPECT_EQ(GetApproxMemSize(&shark, 2, true), 4u + 4u);
}

TEST(ApproxMemSize, CountsASharedResourceOnceUntilTopStartsAfresh) {
    const auto settings = std::make_shared<const EnvironmentSettings>();
    Sized a, b;
    a.settings = ResourceRef<EnvironmentSettings>("Environments/Dusk", settings);
    b.settings = a.settings;
    const std::size_t settingsSize = 16 + 12 + 4;
    const std::size_t first = GetApproxMemSize(&a, 1, true);
    // `b` is new to the count but its settings were already counted through `a`, so this result is
    // 32 bytes smaller.
    const std::size_t second = GetApproxMemSize(&b, 1, false);
    EXPECT_EQ(first - second, settingsSize);
    // `a` was counted two calls earlier, so even its own fields add nothing now.
    EXPECT_EQ(GetApproxMemSize(&a, 1, false), 0u);
    EXPECT_EQ(GetApproxMemSize(&b, 1, true), first);
}

}  // namespace
}  // namespace engine
