/*
 * Feeds DecodeWav byte buffers built in memory and checks the samples it returns or the message of
 * the WavError it throws. WavBytes describes a file and Build turns it into bytes, so a malformed
 * file is a good one with a single thing changed. FailureOf turns the outcome into a string that
 * the refusal tests search. The last test takes the longer way, loading an AudioClip whose
 * description names a WAV file.
 */
#include "engine/audio/WavDecoder.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioFixture.h"
#include "engine/audio/WavBytes.h"

namespace engine {
namespace {

using audio_test::WavBytes;

// Copies the floats in the host's byte order, which matches the little-endian samples of a WAV
// file on a little-endian host.
std::vector<std::uint8_t> FloatBytes(std::initializer_list<float> values) {
    std::vector<std::uint8_t> bytes(values.size() * 4);
    std::memcpy(bytes.data(), values.begin(), bytes.size());
    return bytes;
}

// Answers the decoder's message, or "(decoded)" when nothing was thrown, so a file accepted by
// mistake shows up readably in the failed expectation. Other exception types pass through and fail
// the test.
std::string FailureOf(const std::vector<std::uint8_t>& bytes) {
    try {
        DecodeWav(bytes, "boom.wav");
    } catch (const WavError& error) {
        return error.what();
    }
    return "(decoded)";
}

// Each supported sample format decodes to the same 16-bit values: full scale negative, zero, half.
TEST(WavDecoder, DecodesEverySupportedFormat) {
    struct Case {
        const char* what;
        WavBytes wav;
        std::vector<std::int16_t> expected;
    };
    // 8-bit samples are unsigned around 128: 0xC0 gives (192 - 128) * 256 = 16384. Wider integers
    // keep their top 16 bits, so 24-bit 0x4000FF becomes 0x4000 and the low byte is dropped, not
    // rounded. Floats are clamped to -1..1 and scaled by 32767, hence -1.5 gives -32767 and 0.5
    // gives 16383.5, rounded to 16384. The three-byte chunk "abc" needs a pad byte, which the
    // decoder must step over to find the next chunk.
    const Case cases[] = {
        {"8-bit", {1, 1, 8000, 8, -1, false, {0x00, 0x80, 0xC0}, ""}, {-32768, 0, 16384}},
        {"16-bit",
         {1, 1, 44100, 16, -1, false, {0x00, 0x80, 0x00, 0x00, 0x00, 0x40}, ""},
         {-32768, 0, 16384}},
        {"24-bit",
         {1, 1, 48000, 24, -1, false, {0x12, 0x00, 0x80, 0, 0, 0, 0xFF, 0x00, 0x40}, ""},
         {-32768, 0, 16384}},
        {"32-bit",
         {1, 1, 96000, 32, -1, false, {0, 0, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0x00, 0x40}, ""},
         {-32768, 0, 16384}},
        {"float", {3, 1, 44100, 32, -1, false, FloatBytes({-1.5f, 0, 0.5f}), ""}, {-32767, 0, 16384}},
        {"extensible float", {3, 1, 44100, 32, -1, true, FloatBytes({-1, 0, 0.5f}), ""}, {-32767, 0, 16384}},
        {"stereo, after an odd chunk",
         {1, 2, 22050, 16, -1, false, {0x00, 0x80, 0x00, 0x40}, "abc"},
         {-32768, 16384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedWav decoded = DecodeWav(c.wav.Build(), "a.wav");
        EXPECT_EQ(decoded.samples, c.expected);
        EXPECT_EQ(decoded.channels, c.wav.channels);
        EXPECT_EQ(decoded.sampleRate, static_cast<std::int32_t>(c.wav.sampleRate));
    }
}

TEST(WavDecoder, EveryTruncatedPrefixIsRefused) {
    // The data holds two 4-byte stereo frames, so a cut after the first still leaves whole frames;
    // it must be refused because the chunk declares more bytes than remain.
    const auto file = WavBytes{1, 2, 44100, 16, -1, false, {1, 2, 3, 4, 5, 6, 7, 8}, "xy"}.Build();
    for (std::size_t size = 0; size < file.size(); ++size) {
        const std::string failure =
            FailureOf({file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size)});
        EXPECT_TRUE(failure.starts_with("boom.wav: at byte ")) << size << ": " << failure;
    }
}

TEST(WavDecoder, MalformedFilesNameTheByteAndTheProblem) {
    WavBytes good{1, 1, 44100, 16, -1, false, {0, 0}, ""};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* failure;
    };
    // Changes a copy, so each case differs from the good file in just what its lambda sets.
    auto with = [&](auto change) {
        WavBytes wav = good;
        change(wav);
        return wav.Build();
    };
    // Overwrites four bytes of the finished file, for tags that are to be wrong while the rest
    // stays intact.
    auto patched = [&](std::size_t at, const char* tag) {
        auto bytes = good.Build();
        std::memcpy(&bytes[at], tag, 4);
        return bytes;
    };
    // The offsets follow the plain header: the "fmt " chunk starts at 12, its fields at 20, and
    // the "data" chunk at 36. Renaming "fmt " to "dat0" makes it an unknown chunk that is skipped,
    // so the decoder meets "data" first.
    const Case cases[] = {
        {"not RIFF", patched(0, "RIFX"), "at byte 0: expected the \"RIFF\" tag of a WAV file"},
        {"not WAVE", patched(8, "AVI "), "at byte 8: expected the \"WAVE\" form"},
        {"no channels", with([](WavBytes& w) { w.channels = 0; }),
         "at byte 22: expected 1 or 2 channels, got 0"},
        {"six channels", with([](WavBytes& w) { w.channels = 6; }), "expected 1 or 2 channels, got 6"},
        {"slow rate", with([](WavBytes& w) { w.sampleRate = 1000; }),
         "at byte 24: expected a sample rate in 8000..192000 Hz"},
        {"12 bits", with([](WavBytes& w) { w.bits = 12; }),
         "at byte 34: expected 8, 16, 24 or 32-bit PCM or 32-bit float, got 12"},
        {"64-bit float", with([](WavBytes& w) {
             // Encoding 3 is accepted, so the refusal comes from the 64 bits.
             w.encoding = 3;
             w.bits = 64;
         }),
         "got 64 bits"},
        {"compressed", with([](WavBytes& w) { w.encoding = 2; }),
         "at byte 20: expected PCM (1) or float (3) samples, got encoding 2"},
        {"wrong block", with([](WavBytes& w) { w.blockAlign = 4; }),
         "at byte 32: expected a block of 2 bytes"},
        {"half a block", with([](WavBytes& w) {
             w.data = {1, 2, 3};
         }),
         "at byte 40: expected a \"data\" size that is a whole number of 2-byte blocks, got 3"},
        {"data first", patched(12, "dat0"),
         "at byte 36: expected the \"fmt \" chunk before the \"data\" chunk"},
        {"no data",
         [&] {
             auto b = good.Build();
             // 12 bytes of RIFF header, 8 of chunk header and 16 of format fields: the file ends
             // just where "data" would begin.
             b.resize(36);
             return b;
         }(),
         "at byte 36: expected a \"data\" chunk, found none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string failure = FailureOf(c.bytes);
        EXPECT_TRUE(failure.starts_with("boom.wav: ")) << failure;
        EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    }
}

TEST(WavDecoder, OversizedFilesAreRefusedBeforeDecoding) {
    // One byte over the limit of 64 MiB. The buffer is all zeros, so the message about size rather
    // than a missing "RIFF" tag shows that the size is checked first.
    std::vector<std::uint8_t> huge(MAX_WAV_BYTES + 1);
    EXPECT_NE(FailureOf(huge).find("at byte 0: expected a WAV file of at most 67108864 bytes"),
              std::string::npos);
}

class WavClipTest : public audio_test::AudioFixture {};

TEST_F(WavClipTest, AClipDescriptionNamesItsWavFile) {
    // Four bytes of 16-bit stereo make one frame. The description names the file without its
    // ".wav" extension, and the clip is named after the description, not the WAV file.
    const auto bytes = WavBytes{1, 2, 22050, 16, -1, false, {0x00, 0x80, 0x00, 0x40}, ""}.Build();
    auto& resources =
        WithFiles({{"Sounds/Splash.json", R"({"type": "AudioClip", "wav": "Sounds/Raw/splash"})"},
                   {"Sounds/Raw/splash.wav", std::string(bytes.begin(), bytes.end())}});
    const auto clip = resources.Load<AudioClip>("Sounds/Splash");
    ASSERT_TRUE(clip) << Errors();
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->FrameCount(), 1u);
    EXPECT_EQ(clip->Name(), "Sounds/Splash.json");
}

}  // namespace
}  // namespace engine
