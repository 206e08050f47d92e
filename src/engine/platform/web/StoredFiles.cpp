#include "engine/platform/StoredFiles.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <string>

#include "support/io/FileSystem.h"
#include "support/log/PlatformLog.h"

namespace {

// After a failed copy the next one waits this long, so that a storage that keeps failing is not
// asked every frame; it copies everything written meanwhile too.
constexpr double RETRY_MILLISECONDS = 2000;

std::uint64_t kept = 0;
// When the copy after a failure is due (emscripten_get_now's clock); 0: no failure waits.
double retryAt = 0;

// The page copies the memory file system to IndexedDB; under Node (the tests) there is no page.
EM_JS(void, dw_keep_files, (), {
    if (Module["dwKeepFiles"]) Module["dwKeepFiles"]();
});

}  // namespace

// Called by the page when a copy to IndexedDB failed.
extern "C" EMSCRIPTEN_KEEPALIVE void dw_keep_files_failed(const char* reason) {
    support::PlatformLog::Error(std::string("Progress could not be stored in the browser (IndexedDB): ") +
                                reason + "; it is kept in memory and stored again in a moment");
    retryAt = emscripten_get_now() + RETRY_MILLISECONDS;
}

namespace engine {

void KeepWrittenFiles() {
    const bool retrying = retryAt > 0;
    if (retrying && emscripten_get_now() < retryAt) return;
    const std::uint64_t syncs = support::FileSystem::DirectorySyncs();
    if (syncs == kept && !retrying) return;
    kept = syncs;
    retryAt = 0;
    dw_keep_files();
}

}  // namespace engine
