/*
 * Checks the guarded way of reading input files: what is not a regular file, or is larger than its
 * InputKind allows, is refused with an InputFileError. The refusals run over the shared table of
 * hostile cases, each built in a fresh temporary directory; the other tests cover accepted files
 * and a missing one.
 */
#include "support/io/InputFile.h"

#include <gtest/gtest.h>

#include "support/io/HostileFiles.h"
#include "support/io/IoErrors.h"
#include "support/io/TemporaryDirectory.h"

namespace support {
namespace {

using testing::MakeHostileFile;
using testing::TemporaryDirectory;
using testing::WriteText;

// A limit of 64 bytes keeps the files small; the OverLimit case is made with 65.
constexpr InputKind SMALL{"test file", 64};

class InputFileHostile : public ::testing::TestWithParam<testing::HostileCase> {};

TEST_P(InputFileHostile, IsRefusedBeforeAnyReadWithTheKindThePathAndWhatIsThere) {
    TemporaryDirectory temp;
    const std::string path = temp / "input";
    MakeHostileFile(GetParam().kind, path, SMALL.maxBytes);
    // Both entry points must refuse the same path. Opening a FIFO for reading can block without a
    // writer, and /dev/zero never ends, so the refusal cannot wait for data.
    for (const bool whole : {false, true}) {
        try {
            if (whole)
                ReadInputFile(path, SMALL);
            else
                OpenInputFile(path, SMALL);
            ADD_FAILURE() << "not refused";
        } catch (const InputFileError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(message.rfind("test file '" + path + "' ", 0), 0u) << message;
            EXPECT_NE(message.find(GetParam().errorFragment), std::string::npos) << message;
        }
    }
}

// The case for deep nesting is left out because it is a small regular file, which this reader
// accepts.
INSTANTIATE_TEST_SUITE_P(Cases, InputFileHostile, ::testing::ValuesIn(testing::NonJsonHostileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputFile, ReadsARegularFileOrALinkToOneUpToTheLimit) {
    TemporaryDirectory temp;
    // Exactly 64 bytes: the limit itself is still allowed.
    const std::string exact(SMALL.maxBytes, 'x');
    WriteText(temp / "exact", exact);
    // A link is judged by its target, so this one is accepted while the link to /dev/zero is not.
    ASSERT_EQ(::symlink((temp / "exact").c_str(), (temp / "link").c_str()), 0);
    WriteText(temp / "empty", "");
    EXPECT_EQ(ReadInputText(temp / "exact", SMALL), exact);
    EXPECT_EQ(ReadInputFile(temp / "link", SMALL).size(), SMALL.maxBytes);
    EXPECT_EQ(ReadInputText(temp / "empty", SMALL), "");
    const auto stream = OpenInputFile(temp / "exact", SMALL);
    EXPECT_EQ(stream->Length(), static_cast<std::int64_t>(SMALL.maxBytes));
    // The checks made on opening leave the stream at its start.
    EXPECT_EQ(stream->Position(), 0);
}

TEST(InputFile, AMissingFileIsAnErrnoErrorNamingTheKindAndPath) {
    TemporaryDirectory temp;
    try {
        ReadInputFile(temp / "missing", SMALL);
        FAIL() << "no error";
    } catch (const InputFileError&) {
        // This handler stands before the one for IoError, so a refusal cannot pass as the plain
        // error expected here.
        FAIL() << "a missing file is not a hostile one";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Errno(), ENOENT);
        EXPECT_NE(std::string(error.what()).find("test file '" + (temp / "missing") + "'"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace support
