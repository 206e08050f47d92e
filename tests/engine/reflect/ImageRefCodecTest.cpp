/*
 * Checks how an ImageRef field passes through FromJson and ToJson: an object with the single key
 * "image", or null for no picture. Malformed input raises a ReflectError that begins with the file
 * and the JSON place.
 */
#include "engine/reflect/ImageRefCodec.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/Json.h"
#include "engine/reflect/ReflectError.h"

namespace engine {
namespace {

// The smallest record that carries an image reference; its `Fields` gives the JSON key.
struct Badge {
    ImageRef icon;

    template <class V>
    static void Fields(V& v) {
        v("icon", &Badge::icon);
    }
};

TEST(ImageRefCodec, ReadsAndWritesThePath) {
    Badge badge;
    FromJson(nlohmann::json::parse(R"({"icon": {"image": "Icons/Hat"}})"), badge, "Badge.json");
    EXPECT_EQ(badge.icon.Path(), "Icons/Hat");
    EXPECT_TRUE(badge.icon);
    EXPECT_EQ(ToJson(badge), nlohmann::json::parse(R"({"icon": {"image": "Icons/Hat"}})"));
}

TEST(ImageRefCodec, NullIsNoPicture) {
    // Starts with a path, so the test fails if null merely leaves the field untouched.
    Badge badge{ImageRef("Icons/Old")};
    FromJson(nlohmann::json::parse(R"({"icon": null})"), badge, "Badge.json");
    EXPECT_FALSE(badge.icon);
    EXPECT_EQ(ToJson(badge), nlohmann::json::parse(R"({"icon": null})"));
}

TEST(ImageRefCodec, RefusesMalformedReferencesNamingThePlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The first three have the wrong shape and are reported at /icon. The others have the right
    // shape but a bad path, so the place goes one step deeper, to /icon/image.
    const Case cases[] = {
        {R"("Icons/Hat")", "Badge.json: /icon: expected an image reference"},
        {R"({"resource": "Icons/Hat"})", "Badge.json: /icon: expected an image reference"},
        {R"({"image": "Icons/Hat", "extra": 1})", "Badge.json: /icon: expected an image reference"},
        {R"({"image": 3})", "Badge.json: /icon/image: expected a resource path"},
        {R"({"image": "../Secrets/Key"})", "Badge.json: /icon/image: expected a resource path inside"},
        {R"({"image": ""})", "Badge.json: /icon/image: expected a resource path inside"},
    };
    for (const Case& c : cases) {
        Badge badge{ImageRef("Icons/Kept")};
        try {
            FromJson(nlohmann::json::parse(std::string(R"({"icon": )") + c.json + "}"), badge, "Badge.json");
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const ReflectError& error) {
            // With 0 as its start, rfind can match only at the beginning, so the message may go on
            // after the expected part.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
        EXPECT_EQ(badge.icon.Path(), "Icons/Kept") << "a failed read leaves the record as it was";
    }
}

}  // namespace
}  // namespace engine
