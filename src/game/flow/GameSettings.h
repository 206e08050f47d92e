#pragma once

#include <string_view>

#include "engine/platform/Preferences.h"
#include "game/flow/LevelSettings.h"

namespace game {

// The game's settings, loaded once at start: the level catalogue and the player's sound and
// vibration preferences (kept in the preferences store under SOUND_KEY and VIBRO_KEY as 1 or 0).
// Static state of the current world: every World resets it to the values before loading. Main
// thread only.
class GameSettings {
public:
    static constexpr std::string_view LEVEL_SETTINGS_PATH = "Data/LevelSettings";
    static constexpr std::string_view SOUND_KEY = "sound";
    static constexpr std::string_view VIBRO_KEY = "vibro";

    // The catalogue after DeleteUnavaibleLevels.
    static inline LevelSettings Levels;
    static inline bool SoundIsActive = true;
    static inline bool VibrationIsActive = true;
    static inline bool isLoad = false;

    // Sets isLoad, loads Levels (LoadLevels) from the game's resources, checks that the catalogue can
    // be played from (CheckCatalogue), that every level id has its template (CheckLevelTemplates) and
    // that a level can follow the tutorial (CheckLevelsAfterTutorial), then LoadPlayerSettings from the
    // store (Preferences::Current() when none is given). A catalogue that cannot be read or played
    // from, or that fails a check, raises StartupError before anything is read from or written to the
    // store.
    static void Load(engine::Preferences* store = nullptr);

    // Reads "Data/LevelSettings" from the game's resources and drops the inactive packs and levels.
    // Raises StartupError naming the resource and the problem when it is missing or malformed (not
    // JSON, a key that is not a field, a value of the wrong type), with the JSON pointer of the place.
    static LevelSettings LoadLevels();
    // Raises StartupError, one line naming the catalogue, for a catalogue the game cannot play from:
    // one without an active level, or one whose active levels share an id.
    static void CheckCatalogue(const LevelSettings& levels);
    static void RefuseEmptyCatalogue(const LevelSettings& levels);
    static void RefuseDuplicateIds(const LevelSettings& levels);
    // Raises StartupError naming the first level id (of the packs or the default sequence) whose
    // template "Levels/Level{id}" is missing, broken or has no Level component at its root.
    static void CheckLevelTemplates(const LevelSettings& levels);
    // Raises StartupError when the catalogue cannot give a level after the tutorial: its default
    // sequence is empty (a reshuffle draws as many levels as it has), or it has no normal level
    // (non-bonus, of a non-tutorial pack) for the reshuffles that follow the default sequence.
    static void CheckLevelsAfterTutorial(const LevelSettings& levels);
    // Removes, in place, every pack whose ActivityFlag is not 0 and, in the packs that stay, every
    // level whose ActivityFlag is not 0; the order of the rest is kept and empty packs stay.
    static void DeleteUnavaibleLevels(LevelSettings& levels);
    // Both preferences from the store when it holds both keys; otherwise both on, and both keys
    // written as 1.
    static void LoadPlayerSettings(engine::Preferences& store);

    // Flip a preference and store it at once, as 1 (on) or 0 (off).
    static void SoundToggle(engine::Preferences* store = nullptr);
    static void VibrationToggle(engine::Preferences* store = nullptr);
};

}  // namespace game
