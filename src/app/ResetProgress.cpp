/*
 * Deletes stored progress in two passes: it first collects the keys that are really present, then
 * prints and deletes exactly those. The exit code depends on the final flush, not on the
 * deletions.
 */
#include "ResetProgress.h"

#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/platform/Preferences.h"
#include "game/progress/PlayerChoices.h"
#include "game/progress/Save.h"

namespace app {

int ResetProgress(const std::string& dataDir) {
    engine::Preferences store(dataDir);
    std::vector<std::string_view> present;
    for (std::string_view key : game::Save::PROGRESS_KEYS)
        if (store.HasKey(key)) present.push_back(key);
    // The hints shown once go with the progress; the privacy choice stays, as the settings do.
    if (store.HasKey(game::PlayerChoices::SHARK_HINT_KEY))
        present.push_back(game::PlayerChoices::SHARK_HINT_KEY);
    // Returning here leaves the store unflushed, and having nothing to delete counts as success.
    if (present.empty()) {
        fmt::print("No stored progress in {}: nothing to delete\n", store.FilePath());
        return 0;
    }
    fmt::print("Deleting the stored progress in {}: {}\n", store.FilePath(), fmt::join(present, ", "));
    for (std::string_view key : present) store.DeleteKey(key);
    // The success line waits for the flush, since a failed write leaves the old progress in the
    // file.
    if (!store.Flush()) {
        fmt::print(stderr, "driftwood: could not write {}; the progress is still there\n", store.FilePath());
        return 1;
    }
    fmt::print("Progress deleted: the next start begins at the first level\n");
    return 0;
}

}  // namespace app
