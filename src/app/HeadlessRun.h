#pragma once

#include "AppOptions.h"

namespace app {

// Runs the demo world headless for options.frames fixed steps and prints what it did on standard
// output. Answers the process exit code.
int RunHeadless(const AppOptions& options);

}  // namespace app
