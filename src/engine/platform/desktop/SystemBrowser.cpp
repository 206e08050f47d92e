/*
 * Runs xdg-open through the given starter and returns its answer.
 */
#include "engine/platform/SystemBrowser.h"

namespace engine {

bool HandToSystemBrowser(const std::string& url, const ProcessStarter& start) {
    return start({"xdg-open", url});
}

}  // namespace engine
