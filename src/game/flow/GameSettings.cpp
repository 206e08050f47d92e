/*
 * Loads the level catalogue from a JSON resource into the shared static Levels, and the sound and
 * vibration switches from the preferences store. Load first parses and filters the catalogue, then
 * runs its checks, and reads the preferences last, so a refused catalogue leaves the store
 * untouched. Each refusal is a StartupError, which G::OnCreate turns into a stopped start-up. The
 * toggles flip a shared flag and write it back at once.
 */
#include "game/flow/GameSettings.h"

#include <algorithm>
#include <set>
#include <string>
#include <typeindex>

#include <fmt/format.h>

#include "engine/core/StaticState.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonDocument.h"
#include "engine/reflect/ReflectError.h"
#include "game/flow/GameResources.h"
#include "game/flow/Level.h"
#include "game/flow/RequiredResource.h"
#include "game/flow/StartupError.h"

namespace game {
namespace {

void RegisterReset() {
    // The function-local static is initialised once, so repeated calls to Load register the reset
    // a single time. The comma expression only gives the void call a value to initialise it with.
    [[maybe_unused]] static const bool registered = (engine::StaticState::Register([] {
                                                         GameSettings::Levels = LevelSettings();
                                                         GameSettings::SoundIsActive = true;
                                                         GameSettings::VibrationIsActive = true;
                                                         GameSettings::isLoad = false;
                                                     }),
                                                     true);
}

// A null store means the current preferences, which lets a caller pass a store of its own.
engine::Preferences& StoreOrCurrent(engine::Preferences* store) {
    return store ? *store : engine::Preferences::Current();
}

template <class Keep>
void RemoveInactive(std::vector<Keep>& entries) {
    // The index moves on only when an entry stays, because erasing shifts the next one into the
    // same place. With A, B, C, D where B and C must go, index 1 is visited for B, then C, then D.
    for (std::size_t i = 0; i < entries.size();) {
        if (entries[i].ActivityFlag != 0)
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

}  // namespace

void GameSettings::Load(engine::Preferences* store) {
    RegisterReset();
    isLoad = true;
    // Assigned before the checks, so Levels already holds the new catalogue if one of them throws.
    Levels = LoadLevels();
    CheckCatalogue(Levels);
    CheckLevelTemplates(Levels);
    CheckLevelsAfterTutorial(Levels);
    LoadPlayerSettings(StoreOrCurrent(store));
}

LevelSettings GameSettings::LoadLevels() {
    const std::string path(LEVEL_SETTINGS_PATH);
    const auto text = GameResources::Get().LoadText(path);
    if (!text) throw StartupError(path + ": resource not found");
    const std::string file = path + ".json";
    LevelSettings levels;
    try {
        // The file name goes along so that parse and conversion errors can say where they arose. A
        // root that is not an object is refused before any field is read.
        const nlohmann::json document = engine::ParseJson(*text, file);
        if (!document.is_object())
            throw StartupError(file + ": (root): expected an object, got " + engine::DescribeJson(document));
        engine::FromJson(document, levels, file);
    } catch (const engine::ReflectError& error) {
        // Rethrown as StartupError because G::OnCreate does not catch ReflectError by name.
        throw StartupError(error.what());
    }
    // Filtering happens before any check, so removed entries can neither cause a duplicate id nor
    // need a template.
    DeleteUnavaibleLevels(levels);
    return levels;
}

void GameSettings::CheckCatalogue(const LevelSettings& levels) {
    RefuseEmptyCatalogue(levels);
    RefuseDuplicateIds(levels);
}

void GameSettings::RefuseEmptyCatalogue(const LevelSettings& levels) {
    // Looks at levels rather than packs, since a pack can lose all its levels to the filter.
    // all_of is true for an empty list, so a catalogue without packs is refused as well.
    const bool empty = std::all_of(levels.SetOfLevelPacks.begin(), levels.SetOfLevelPacks.end(),
                                   [](const LevelPack& pack) { return pack.Levels.empty(); });
    if (empty)
        throw StartupError(fmt::format("{0}: the catalogue holds no active level", LEVEL_SETTINGS_PATH));
}

void GameSettings::RefuseDuplicateIds(const LevelSettings& levels) {
    // One set spans all packs, so the same id in two different packs is refused just like a repeat
    // within one.
    std::set<std::int32_t> seen;
    for (const LevelPack& pack : levels.SetOfLevelPacks)
        for (const LevelPackItem& level : pack.Levels)
            if (!seen.insert(level.ID).second)
                throw StartupError(
                    fmt::format("{0}: level id {1} stands in the catalogue twice; every active level needs "
                                "an id of its own",
                                LEVEL_SETTINGS_PATH, level.ID));
}

void GameSettings::CheckLevelTemplates(const LevelSettings& levels) {
    // Joins the ids of the default sequence with those of all game levels, so both sources are
    // covered. The lists may overlap: 1, 2 and 1, 2, 3 lead to three templates being checked.
    std::vector<std::int32_t> ids = levels.GetLevelsIDForDefaultSequence(true);
    const std::vector<std::int32_t> all = levels.GetAllGameLevelsID();
    ids.insert(ids.end(), all.begin(), all.end());
    std::set<std::int32_t> checked;
    for (std::int32_t id : ids) {
        if (!checked.insert(id).second) continue;
        const std::string path = LevelSettings::LevelTemplatePath(id);
        std::shared_ptr<const engine::Template> level;
        try {
            level = RequireTemplate(path);
        } catch (const StartupError& error) {
            // Adds the level id and the catalogue's path to the error, since the template path
            // alone does not show which entry asked for it.
            throw StartupError(fmt::format("{0} (the template of level id {1} in {2})", error.what(), id,
                                           LEVEL_SETTINGS_PATH));
        }
        const auto& root = level->Nodes().front();
        // Compares the registered C++ type, not the name in the template, and looks at the root
        // node only: a Level on a child does not count. Component types must therefore be
        // registered before Load runs.
        const bool hasLevel = std::any_of(
            root.components.begin(), root.components.end(),
            [](const auto& use) { return use.type && use.type->type == std::type_index(typeid(Level)); });
        if (!hasLevel)
            throw StartupError(fmt::format(
                "{0}: the template of level id {1} has no Level component at its root", path, id));
    }
}

void GameSettings::CheckLevelsAfterTutorial(const LevelSettings& levels) {
    const std::string file = std::string(LEVEL_SETTINGS_PATH) + ".json";
    // Checked at start-up because the lack would otherwise show only after the tutorial, or once
    // the default sequence has run out.
    if (levels.DefaultSequence.empty())
        throw StartupError(file + ": /DefaultSequence: empty: no level can follow the tutorial");
    if (levels.GetGameLevelsID().empty())
        throw StartupError(file +
                           ": /SetOfLevelPacks: no normal level (not bonus, in a pack that is not the "
                           "tutorial) to reshuffle once the default sequence has been played");
}

void GameSettings::DeleteUnavaibleLevels(LevelSettings& levels) {
    // Packs go first, so the levels of a removed pack vanish with it and only the remaining packs
    // are filtered.
    RemoveInactive(levels.SetOfLevelPacks);
    for (LevelPack& pack : levels.SetOfLevelPacks) RemoveInactive(pack.Levels);
}

void GameSettings::LoadPlayerSettings(engine::Preferences& store) {
    // The two settings count only as a pair. If vibration is stored as 0 but the sound key is
    // missing, both are switched on and both keys are written as 1. A stored value other than 0
    // reads as on.
    if (store.HasKey(VIBRO_KEY) && store.HasKey(SOUND_KEY)) {
        VibrationIsActive = store.GetInt(VIBRO_KEY) != 0;
        SoundIsActive = store.GetInt(SOUND_KEY) != 0;
        return;
    }
    VibrationIsActive = true;
    SoundIsActive = true;
    store.SetInt(VIBRO_KEY, 1);
    store.SetInt(SOUND_KEY, 1);
}

// The shared flag changes first and the store then receives the new state, so the next Load finds
// it. LoadPlayerSettings should have run before, or its defaults are what gets flipped.
void GameSettings::SoundToggle(engine::Preferences* store) {
    SoundIsActive = !SoundIsActive;
    StoreOrCurrent(store).SetInt(SOUND_KEY, SoundIsActive ? 1 : 0);
}

void GameSettings::VibrationToggle(engine::Preferences* store) {
    VibrationIsActive = !VibrationIsActive;
    StoreOrCurrent(store).SetInt(VIBRO_KEY, VibrationIsActive ? 1 : 0);
}

}  // namespace game
