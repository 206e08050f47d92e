/*
 * Checks that OpenWebAddress hands an accepted address to a process starter and answers whether
 * that start succeeded, and that a refused address never reaches the starter. Each test passes in
 * a recorder's starter, then compares the recorded argv lists; the refusal test also captures the
 * log.
 */
#include "engine/platform/WebBrowser.h"

#include <gtest/gtest.h>

#include "support/log/PlatformLog.h"

namespace engine {
namespace {

using support::LogLevel;
using support::PlatformLog;

// Stands in for the system so that no browser starts: records every argv it is given.
struct RecordingStarter {
    bool answer = true;
    std::vector<std::vector<std::string>> calls;

    // The lambda keeps `this`, so the recorder must stay alive and in place while the starter is
    // in use. `answer` is read at call time.
    ProcessStarter Starter() {
        return [this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return answer;
        };
    }
};

TEST(OpenWebAddress, HandsTheAddressToTheOpenerAsOneArgumentAsItStands) {
    RecordingStarter starter;
    // `$(id)`, `;`, `&` and the quotes would mean something to a shell; equality with the whole
    // argv shows that none is escaped, split or dropped.
    const std::string url = "https://example.com/terms?a=1&b=$(id);c='x'#top";
    EXPECT_TRUE(OpenWebAddress(url, starter.Starter()));
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0], (std::vector<std::string>{"xdg-open", url}));
}

TEST(OpenWebAddress, AnswersFalseWhenTheOpenerDoesNotStart) {
    RecordingStarter starter;
    starter.answer = false;
    EXPECT_FALSE(OpenWebAddress("https://example.com/", starter.Starter()));
    EXPECT_EQ(starter.calls.size(), 1u);
}

TEST(OpenWebAddress, RefusesAnythingElseWithOneQuotedLogLineAndStartsNothing) {
    const std::vector<std::string> refused{"file:///etc/passwd", "-https://example.com",
                                           "javascript:alert(1)", "https://example.com/\n[info] forged line"};
    for (const std::string& url : refused) {
        RecordingStarter starter;
        PlatformLog::Capture log;
        EXPECT_FALSE(OpenWebAddress(url, starter.Starter())) << url;
        EXPECT_TRUE(starter.calls.empty()) << url;
        ASSERT_EQ(log.Lines().size(), 1u) << url;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos)
            << "the address is escaped in the log line";
        // Eight characters stop short of the line break in the last address, which sits at index
        // 20.
        EXPECT_TRUE(log.Contains("Not opening web address \"" + url.substr(0, 8))) << log.Lines()[0].text;
    }
}

}  // namespace
}  // namespace engine
