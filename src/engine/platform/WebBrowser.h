#pragma once

#include <string_view>

#include "engine/platform/ProcessStarter.h"

namespace engine {

// Opens url in the user's web browser (HandToSystemBrowser: the desktop's opener, or a new tab in
// the browser build), never through a shell. Only addresses that
// WebAddressRejection accepts are opened; any other is refused with one error line naming it (quoted,
// so that control characters cannot forge log lines) and the reason. Answers whether the opener was
// started, not whether a page loaded. start is where tests put a recorder instead of a real browser.
bool OpenWebAddress(std::string_view url, const ProcessStarter& start = StartProcess);

}  // namespace engine
