#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reflect/Template.h"
#include "game/flow/LevelPack.h"

namespace game {

// The level catalogue: the packs of levels and the fixed order of the first pass after the
// tutorial. Read from the JSON resource "Data/LevelSettings" (keys exactly the field names). The
// queries answer new lists; "non-tutorial packs" are the packs whose IsTutorial is false.
struct LevelSettings {
    static constexpr std::int32_t DEFAULT_SEQUENCE_LENGTH = 10;

    // Ten zeros when the file does not give it.
    std::vector<std::int32_t> DefaultSequence = std::vector<std::int32_t>(DEFAULT_SEQUENCE_LENGTH, 0);
    std::vector<LevelPack> SetOfLevelPacks;

    template <class V>
    static void Fields(V& v) {
        v("DefaultSequence", &LevelSettings::DefaultSequence);
        v("SetOfLevelPacks", &LevelSettings::SetOfLevelPacks);
    }

    // Ids of every level of the tutorial packs, packs and levels in order.
    std::vector<std::int32_t> GetTutorialLevelsID() const;
    // Ids of every level of the non-tutorial packs, in order, duplicates kept.
    std::vector<std::int32_t> GetAllGameLevelsID() const;
    // Ids of the non-bonus levels of non-tutorial packs (boss levels included), duplicates kept.
    std::vector<std::int32_t> GetGameLevelsID() const;
    // Ids of the bonus levels of non-tutorial packs, in order of first appearance, each once.
    std::vector<std::int32_t> GetBonusLevelsID() const;
    // Ids of the boss levels of non-tutorial packs, in order of first appearance, each once.
    std::vector<std::int32_t> GetBossLevelsID() const;
    // DefaultSequence, with the tutorial ids in front when withTutorial.
    std::vector<std::int32_t> GetLevelsIDForDefaultSequence(bool withTutorial) const;
    // The last level of all packs whose ID is id; raises support::InvalidOperationError when no
    // level has it.
    const LevelPackItem& GetLevelByID(std::int32_t id) const;

    // The object template "Levels/Level{id}" from the game's resources (GameResources); null when
    // there is none or it cannot be read (the resource layer logged why).
    static std::shared_ptr<const engine::Template> GetLevelTemplateByID(std::int32_t id);
    // The resource path of a level's template: "Levels/Level7" for 7.
    static std::string LevelTemplatePath(std::int32_t id);
};

}  // namespace game
