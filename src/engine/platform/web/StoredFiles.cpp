#include "engine/platform/StoredFiles.h"

#include <emscripten.h>

#include <cstdint>
#include <string>

#include "support/io/FileSystem.h"
#include "support/log/PlatformLog.h"

namespace {

// After a failed copy the next one waits this many calls (frames), about two seconds, so that a
// storage that keeps failing is not asked sixty times a second; it copies everything written.
constexpr int RETRY_CALLS = 120;

std::uint64_t kept = 0;
int retryIn = 0;

// The page copies the memory file system to IndexedDB; under Node (the tests) there is no page.
EM_JS(void, dw_keep_files, (), {
    if (Module["dwKeepFiles"]) Module["dwKeepFiles"]();
});

}  // namespace

// Called by the page when a copy to IndexedDB failed.
extern "C" EMSCRIPTEN_KEEPALIVE void dw_keep_files_failed(const char* reason) {
    support::PlatformLog::Error(std::string("Progress could not be stored in the browser (IndexedDB): ") +
                                reason + "; it is kept in memory and stored again in a moment");
    retryIn = RETRY_CALLS;
}

namespace engine {

void KeepWrittenFiles() {
    bool retryNow = false;
    if (retryIn > 0) {
        if (--retryIn > 0) return;
        retryNow = true;
    }
    const std::uint64_t syncs = support::FileSystem::DirectorySyncs();
    if (syncs == kept && !retryNow) return;
    kept = syncs;
    dw_keep_files();
}

}  // namespace engine
