#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Starts a program with these arguments (argv[0] is the program, looked up in PATH) and answers
// whether it was started; it does not wait for the program to finish.
using ProcessStarter = std::function<bool(const std::vector<std::string>& argv)>;

// The system's ProcessStarter: posix_spawnp, no shell, so every argument reaches the program as it
// stands, blanks and quotes included. The child inherits the environment and the standard streams; a
// background thread reaps it when it ends. Answers false, logging the program and the system's reason,
// when it cannot be started (not found, not executable); an empty argv is refused the same way.
bool StartProcess(const std::vector<std::string>& argv);

}  // namespace engine
