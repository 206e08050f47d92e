/*
 * Stands in for process starting in the browser build: every call logs the program's name, or that
 * the command was empty, and answers false.
 */
#include "engine/platform/ProcessStarter.h"

#include "engine/platform/QuoteForLog.h"
#include "support/log/PlatformLog.h"

namespace engine {

bool StartProcess(const std::vector<std::string>& argv) {
    support::PlatformLog::Error("Not starting " +
                                (argv.empty() ? std::string("an empty command") : QuoteForLog(argv[0])) +
                                ": a page in the browser starts no programs");
    return false;
}

}  // namespace engine
