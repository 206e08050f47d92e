#pragma once

#include <string>

namespace app {

// Deletes the player's stored progress (the progress record's keys) from the preferences store in
// dataDir, first printing the file and the keys it deletes; sound and vibration settings stay.
// Answers the process exit code: 0, or 1 when the store could not be written (the reason printed).
int ResetProgress(const std::string& dataDir);

}  // namespace app
