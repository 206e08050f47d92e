#include "engine/platform/SystemBrowser.h"

#include <emscripten.h>

namespace {

// With noopener the browser answers null whether or not the tab opened (a pop-up blocker may stop
// it), so handing the address over is all that is known.
EM_JS(void, dw_open_tab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

}  // namespace

namespace engine {

bool HandToSystemBrowser(const std::string& url, const ProcessStarter&) {
    dw_open_tab(url.c_str());
    return true;
}

}  // namespace engine
