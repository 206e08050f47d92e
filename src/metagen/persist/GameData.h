#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "metagen/meta/game/DataGame.h"
#include "metagen/meta/game/DataSave.h"
#include "metagen/persist/AesKeys.h"
#include "metagen/persist/IPersistent.h"
#include "metagen/persist/LoadOrCreateResult.h"
#include "metagen/persist/PersistError.h"
#include "metagen/persist/SaveDiagnostics.h"
#include "support/platform/KeyValueStore.h"

namespace metagen {

// What GameData needs from the platform and the build, handed in by its owner so that the data
// framework stays free of the engine.
struct GameDataPlatform {
    // The preferences store, which must outlive the registry.
    support::KeyValueStore& preferences;
    // The device's unique identifier text, as the platform reports it.
    std::string deviceId;
    // The application version of the build-information record (VERSION of Settings).
    std::string appVersion;
    // The deployment's cipher keys (AesKeys::LoadFromFile of the build's deployment settings).
    AesKeys keys;
};

// The persistent-state registry: ties the save file to the parts of a program that own persistent
// state (IPersistent). Loading hands the local game to every registered part; saving builds a fresh
// game from all parts and writes it with the remote copy. It also remembers the last successful
// save in the preferences store and collects save diagnostics.
//
// One thread only; the file write itself is locked (Persister::SaveLock). Parts are not owned and
// must stay alive while registered.
class GameData {
public:
    static constexpr std::string_view DEFAULT_DATA_FILE_NAME = "kek";
    static constexpr std::string_view LAST_SAVE_EXT_ID_KEY = "last_save_ext_id";
    static constexpr std::string_view LAST_SAVE_FILE_KEY = "last_save_file";
    static constexpr std::string_view LAST_SAVE_DEVICE_ID_KEY = "last_save_device_id";
    static constexpr std::string_view LAST_SAVE_APP_VERSION_KEY = "last_save_app_version";
    // A save file that exists but cannot be read is renamed to DATA_FILE + this + a UTC time stamp.
    static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable-";

    // The extension of state files kept beside the save file.
    static constexpr std::string_view STATE_FILE_EXT = ".dat";

    // The default save file in the application's persistent data directory: directory + "/kek".
    static std::string DefaultDataFile(std::string_view dataDirectory);
    // The directory of state files: the application's persistent data directory itself, which the
    // owner hands in (the data framework knows no platform).
    static std::string StateFileDir(std::string_view dataDirectory) { return std::string(dataDirectory); }

    // A registry for the save file dataFile, with default records and no parts. The password is the
    // device id with its characters in reverse order; an empty id gives an empty password, with
    // which every load and save answers NO_SECRET. Touches no file.
    GameData(GameDataPlatform platform, std::string dataFile, std::string clientVersion);

    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    const std::string DATA_FILE;
    const std::string CLIENT_VERSION;

    // ext_id of the local game, and id of its player.
    const std::string& EXT_ID() const { return _lastSave.local->ext_id; }
    std::uint32_t PLAYER_ID() const { return _lastSave.local->player.id; }
    // The local, or the remote, ext_id is not empty.
    bool IsAttachedToServer() const { return !_lastSave.local->ext_id.empty(); }
    bool IsRemoteStateSynced() const { return !_lastSave.remote->ext_id.empty(); }
    // The state as last loaded, created or successfully written.
    const game::DataSave& LastSave() const { return _lastSave; }

    // Adds parts after those registered, in order. Registering a part twice makes it load and save
    // twice. A null part is a programming error: std::invalid_argument, and nothing is added.
    void RegisterPersistentStructure(IPersistent& part);
    void RegisterPersistentStructures(std::span<IPersistent* const> parts);
    // Forgets every part; no save is possible until parts register again.
    void UnregisterPersistentStructures();

    // Saves are allowed (no ForbidSaves outstanding) and at least one part is registered.
    bool CanSave() const;
    // Prohibitions nest: each ForbidSaves needs one AllowSaves; AllowSaves never goes below none.
    void ForbidSaves();
    void AllowSaves();
    void ResetForbidSaves();

    // A new game at its defaults.
    static std::shared_ptr<game::DataGame> CreateInitial();

    // Reads the save file and hands the local game to every part (LOAD). Without a readable file it
    // makes a new state (the local game CreateInitial, the remote a clone of it) and hands that out
    // (NEW). A file that exists but cannot be read (DATA_ERR, IO_ERR) is first renamed aside under
    // UNREADABLE_SUFFIX, never over an earlier one, with one log line, so that the next save does
    // not destroy it. Answers the status and the load's result.
    LoadOrCreateResult TryLoadOrCreateNew();
    // Reads the save file; only on OK are the records replaced and handed out. Answers the load's result.
    PersistError Load();
    // When CanSave: writes a fresh game filled by every part, with the loaded ext_id and player id,
    // and the remote game; on OK it becomes the last save, on failure nothing changes. Answers OK
    // with 0 bytes, writing nothing, when saving is not possible.
    PersistError SaveLocal();
    // Replaces the local game by a new one (keeping ext_id and player id when preserve_identity;
    // otherwise also forgetting the last successful save), resets the remote game, writes both
    // whatever CanSave says, and unregisters every part. Answers the write's result.
    PersistError ResetProgress(bool preserve_identity);

    // Records the last successful save in the preferences store: the local ext_id, DATA_FILE, the
    // device fingerprint (never the id itself: it is the password's material) and the app version.
    void RememberSuccessfulSave();
    // The stored "last_save_ext_id", empty when none.
    std::string GetLastSuccessfulSaveExtId() const;
    // Deletes the four keys of the last successful save.
    void ResetLastSuccessfulSave();

    SaveDiagnostics CollectSaveDiagnostics(const PersistError& error) const;
    // True when a file can be created in directory and deleted again; false on any error.
    static bool IsDirectoryWritable(const std::string& directory);

private:
    void HandOut(game::DataSave save);
    void KeepUnreadableFileAside(const PersistError& error) const;

    support::KeyValueStore& _preferences;
    const std::string _deviceId;
    const std::string _appVersion;
    const AesKeys _keys;
    const std::string AES_SECRET;
    std::int32_t _forbidSaves = 0;
    game::DataSave _lastSave;
    std::vector<IPersistent*> _persistentStructures;
};

}  // namespace metagen
