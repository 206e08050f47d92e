/*
 * Checks the format of a log line and which places each log call reaches: the history, the
 * platform log and the two hooks. Log keeps its state in static members, so the fixture resets it
 * around each test. The remaining tests cover the errors raised by Error::Verify and Error::Assert
 * and the rule by which ErrorStatus counts as ok.
 */
#include "support/log/Log.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/log/Error.h"
#include "support/log/PlatformLog.h"

namespace support {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Reset(); }
    void TearDown() override { Log::Reset(); }
    // The framework builds a new fixture object for each test, so the capture exists before SetUp
    // and lasts until after TearDown.
    PlatformLog::Capture platform;
};

TEST_F(LogTest, LineHasUnpaddedTimeCountersAndLineFeed) {
    Log::frame_count = 12;
    Log::tick_count = 3;
    const std::string line = Log::MakeMsg(42);
    // A line such as "9:5:7.12 12(3) 42" with its line feed matches, while "09:05:07.012" as the
    // time does not. The match covers the whole line, so text after the line feed would fail too.
    EXPECT_TRUE(
        std::regex_match(line, std::regex(R"(([1-9]?\d):([1-5]?\d):([1-5]?\d)\.([1-9]?\d?\d) 12\(3\) 42\n)")))
        << line;
}

TEST_F(LogTest, EachLevelReachesItsOwnPlaces) {
    std::string infoHook, errorHook;
    // The hooks refer to local strings and must not be called once the test body has ended.
    Log::on_info = [&](const std::string& line) { infoHook = line; };
    Log::on_error = [&](const std::string& line) { errorHook = line; };

    Log::Info("to all");
    Log::Error("history only");
    Log::InfoSafe("platform only");
    Log::ErrorSafe("platform error");
    Log::Warn("stripped");
    Log::Debug("stripped");

    const std::string& history = Log::GetHistory();
    EXPECT_NE(history.find("to all\n"), std::string::npos);
    EXPECT_NE(history.find("history only\n"), std::string::npos);
    // Both Safe messages contain "platform", so this one search shows that neither entered the
    // history.
    EXPECT_EQ(history.find("platform"), std::string::npos);
    EXPECT_EQ(history.find("stripped"), std::string::npos);

    EXPECT_TRUE(platform.Contains(LogLevel::Info, "to all"));
    EXPECT_FALSE(platform.Contains("history only"));
    EXPECT_TRUE(platform.Contains(LogLevel::Info, "platform only"));
    EXPECT_TRUE(platform.Contains(LogLevel::Error, "platform error"));
    EXPECT_FALSE(platform.Contains("stripped"));

    EXPECT_NE(infoHook.find("to all"), std::string::npos);
    EXPECT_NE(errorHook.find("history only"), std::string::npos);
}

TEST(Error, VerifyRaisesOnlyOnFalseWithTheFilledText) {
    EXPECT_NO_THROW(Error::Verify(true, "Invalid config: {0}", 7));
    try {
        Error::Verify(false, "Invalid config: {0}", 7);
        FAIL() << "no error raised";
    } catch (const VerificationError& error) {
        EXPECT_STREQ(error.what(), "Invalid config: 7");
    }
    EXPECT_THROW(Error::Assert(false), VerificationError);
    EXPECT_THROW(Error::Assert(false, "plain"), VerificationError);
}

TEST(ErrorStatus, OkOnlyWithoutCodeAndMessage) {
    // A message alone makes the status not ok, even with code 0.
    ErrorStatus status{0, "something"};
    EXPECT_FALSE(status.IsOk());
    status.Reset();
    EXPECT_TRUE(status.IsOk());
    EXPECT_FALSE((ErrorStatus{3, ""}.IsOk()));
}

}  // namespace
}  // namespace support
