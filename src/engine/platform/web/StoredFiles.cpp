#include "engine/platform/StoredFiles.h"

#include <emscripten.h>

#include <cstdint>
#include <string>

#include "support/io/FileSystem.h"
#include "support/log/PlatformLog.h"

namespace {

std::uint64_t kept = 0;
bool retry = false;

// The page copies the memory file system to IndexedDB; under Node (the tests) there is no page.
EM_JS(void, dw_keep_files, (), {
    if (Module["dwKeepFiles"]) Module["dwKeepFiles"]();
});

}  // namespace

// Called by the page when a copy to IndexedDB failed.
extern "C" EMSCRIPTEN_KEEPALIVE void dw_keep_files_failed(const char* reason) {
    support::PlatformLog::Error(std::string("Progress could not be stored in the browser (IndexedDB): ") +
                                reason + "; it is kept in memory and stored again after the next frame");
    retry = true;
}

namespace engine {

void KeepWrittenFiles() {
    const std::uint64_t syncs = support::FileSystem::DirectorySyncs();
    if (syncs == kept && !retry) return;
    kept = syncs;
    retry = false;
    dw_keep_files();
}

}  // namespace engine
