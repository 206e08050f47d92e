#pragma once

#include <string>

#include "engine/platform/ProcessStarter.h"

namespace engine {

// Hands an address that was checked already to the platform's browser: on the desktop, the desktop's
// opener ("xdg-open") started through start with the address as one argument of its own; in the
// browser build, a new tab (window.open, without access back to the game's page; start is not used).
// Answers whether it was handed over, not whether a page loaded.
bool HandToSystemBrowser(const std::string& url, const ProcessStarter& start);

}  // namespace engine
