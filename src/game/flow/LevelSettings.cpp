/*
 * Answers questions about the level catalogue by walking its packs in file order. The lists for
 * ordinary play share one filter that skips tutorial packs, while the tutorial list and the search
 * by id walk the packs themselves. Template loading needs no catalogue, only an id turned into a
 * resource path.
 */
#include "game/flow/LevelSettings.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "game/flow/GameResources.h"
#include "support/io/IoErrors.h"

namespace game {
namespace {

// Collects the ids that keep accepts. With unique set, an id already in the list is dropped, so 3,
// 5, 3 gives 3, 5; the first appearance fixes the order.
template <class Keep>
std::vector<std::int32_t> GameLevelIds(const LevelSettings& settings, bool unique, Keep keep) {
    std::vector<std::int32_t> ids;
    for (const LevelPack& pack : settings.SetOfLevelPacks) {
        if (pack.IsTutorial) continue;
        for (const LevelPackItem& level : pack.Levels)
            if (keep(level) && (!unique || std::find(ids.begin(), ids.end(), level.ID) == ids.end()))
                ids.push_back(level.ID);
    }
    return ids;
}

}  // namespace

std::vector<std::int32_t> LevelSettings::GetTutorialLevelsID() const {
    std::vector<std::int32_t> ids;
    for (const LevelPack& pack : SetOfLevelPacks)
        if (pack.IsTutorial)
            for (const LevelPackItem& level : pack.Levels) ids.push_back(level.ID);
    return ids;
}

std::vector<std::int32_t> LevelSettings::GetAllGameLevelsID() const {
    return GameLevelIds(*this, false, [](const LevelPackItem&) { return true; });
}

std::vector<std::int32_t> LevelSettings::GetGameLevelsID() const {
    return GameLevelIds(*this, false, [](const LevelPackItem& level) { return !level.IsBonus; });
}

std::vector<std::int32_t> LevelSettings::GetBonusLevelsID() const {
    return GameLevelIds(*this, true, [](const LevelPackItem& level) { return level.IsBonus; });
}

std::vector<std::int32_t> LevelSettings::GetBossLevelsID() const {
    // Bonus and boss are separate flags, so a level with both set appears in this list and in the
    // bonus list.
    return GameLevelIds(*this, true, [](const LevelPackItem& level) { return level.IsBossLevel; });
}

std::vector<std::int32_t> LevelSettings::GetLevelsIDForDefaultSequence(bool withTutorial) const {
    std::vector<std::int32_t> ids = withTutorial ? GetTutorialLevelsID() : std::vector<std::int32_t>();
    // The sequence is copied as it stands, without checking its ids against the packs or removing
    // repeats.
    ids.insert(ids.end(), DefaultSequence.begin(), DefaultSequence.end());
    return ids;
}

const LevelPackItem& LevelSettings::GetLevelByID(std::int32_t id) const {
    const LevelPackItem* found = nullptr;
    // The search does not stop at a match, so a later level with the same id replaces an earlier
    // one. Tutorial packs are searched too.
    for (const LevelPack& pack : SetOfLevelPacks)
        for (const LevelPackItem& level : pack.Levels)
            if (level.ID == id) found = &level;
    if (!found) throw support::InvalidOperationError("");
    // The reference points into SetOfLevelPacks, so it holds only while that list is left
    // unchanged and alive.
    return *found;
}

std::string LevelSettings::LevelTemplatePath(std::int32_t id) {
    return fmt::format("Levels/Level{0}", id);
}

std::shared_ptr<const engine::Template> LevelSettings::GetLevelTemplateByID(std::int32_t id) {
    return GameResources::Get().Load<engine::Template>(LevelTemplatePath(id));
}

}  // namespace game
