/*
 * Keeps the game's progress in a save file, read and written through Persister with a secret
 * derived from the device id, and shares it with the registered parts. Loading stores the file's
 * data in _lastSave and passes its local half to each part. Saving has each part write into a new
 * object, which replaces _lastSave only once the file is written. Parts must be registered before
 * a load to receive its data, and _lastSave must hold data before a save or reset, since both read
 * ids from it.
 */
#include "metagen/persist/GameData.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "metagen/persist/DeviceFingerprint.h"
#include "metagen/persist/Persister.h"
#include "support/io/FileSystem.h"
#include "support/io/IoErrors.h"
#include "support/log/Log.h"
#include "support/text/Utf8.h"

namespace metagen {

namespace {
using support::FileSystem;

// The characters (code points) of text in reverse order; each keeps its own bytes in order, so a
// well-formed id gives a well-formed password.
std::string Reversed(std::string_view text) {
    // These are views into text, so nothing is copied until the second loop. The bytes 61 C3 A9
    // ("a", "é") come out as C3 A9 61.
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = support::Utf8::NextCharacter(text, at);
        characters.push_back(text.substr(at, next - at));
        at = next;
    }
    std::string reversed;
    reversed.reserve(text.size());
    for (auto character = characters.rbegin(); character != characters.rend(); ++character)
        reversed += *character;
    return reversed;
}

// The stamp has no separators that a file name could not hold, and its resolution is one second.
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Codes for which a file may be there but could not be used; only these make TryLoadOrCreateNew
// move it away before starting anew.
bool IsUnreadable(PersistCode code) {
    return code == PersistCode::DATA_ERR || code == PersistCode::IO_ERR ||
           code == PersistCode::IO_ERR_DISK_FULL;
}
}  // namespace

std::string GameData::DefaultDataFile(std::string_view dataDirectory) {
    return std::string(dataDirectory) + "/" + std::string(DEFAULT_DATA_FILE_NAME);
}

// AES_SECRET is built from the member _deviceId, so the class must declare _deviceId before it:
// members are initialised in declaration order.
GameData::GameData(GameDataPlatform platform, std::string dataFile, std::string clientVersion)
    : DATA_FILE(std::move(dataFile)),
      CLIENT_VERSION(std::move(clientVersion)),
      _preferences(platform.preferences),
      _deviceId(std::move(platform.deviceId)),
      _appVersion(std::move(platform.appVersion)),
      _keys(std::move(platform.keys)),
      AES_SECRET(Reversed(_deviceId)) {
    _lastSave.reset();
}

// Only the address is kept, so the part must outlive its registration. Registering it twice makes
// it load and save twice.
void GameData::RegisterPersistentStructure(IPersistent& part) {
    _persistentStructures.push_back(&part);
}

void GameData::RegisterPersistentStructures(std::span<IPersistent* const> parts) {
    // All parts are checked before the first is added, so a null leaves the registered list as it
    // was.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i])
            throw std::invalid_argument("RegisterPersistentStructures: part " + std::to_string(i) +
                                        " is null");
    }
    _persistentStructures.insert(_persistentStructures.end(), parts.begin(), parts.end());
}

void GameData::UnregisterPersistentStructures() {
    _persistentStructures.clear();
}

bool GameData::CanSave() const {
    return _forbidSaves == 0 && !_persistentStructures.empty();
}

void GameData::ForbidSaves() {
    ++_forbidSaves;
}

// Calls to ForbidSaves nest: after two of them, one AllowSaves leaves the count at 1 and saving
// stays blocked. The floor of 0 keeps a surplus call from cancelling a later ForbidSaves.
void GameData::AllowSaves() {
    _forbidSaves = std::max(0, _forbidSaves - 1);
}

void GameData::ResetForbidSaves() {
    _forbidSaves = 0;
}

std::shared_ptr<game::DataGame> GameData::CreateInitial() {
    return std::make_shared<game::DataGame>();
}

// _lastSave is set first because the parts read from it. They load in registration order, and a
// part registered later gets nothing until the next load.
void GameData::HandOut(game::DataSave save) {
    _lastSave = std::move(save);
    for (IPersistent* part : _persistentStructures) part->Load(*_lastSave.local);
}

LoadOrCreateResult GameData::TryLoadOrCreateNew() {
    game::DataSave loaded;
    const PersistError result = Persister::LoadFromFile(loaded, DATA_FILE, AES_SECRET, _keys);
    if (result.IsOk()) {
        HandOut(std::move(loaded));
        return {LoadOrCreateStatus::LOAD, result};
    }
    // Must come before any later save, which would write to the same path and destroy the old
    // contents.
    if (IsUnreadable(result)) KeepUnreadableFileAside(result);
    game::DataSave fresh;
    fresh.local = CreateInitial();
    // A clone, not the same object, so that resetting remote in ResetProgress leaves local alone.
    fresh.remote = fresh.local->clone();
    HandOut(std::move(fresh));
    return {LoadOrCreateStatus::NEW, result};
}

void GameData::KeepUnreadableFileAside(const PersistError& error) const {
    const std::string base = DATA_FILE + std::string(UNREADABLE_SUFFIX) + UtcStamp();
    std::string aside = base;
    // A second unreadable file within the same second gets "-2", the next "-3", so an earlier copy
    // is not overwritten.
    for (int attempt = 2; FileSystem::Exists(aside); ++attempt) aside = base + "-" + std::to_string(attempt);
    try {
        FileSystem::Move(DATA_FILE, aside);
        support::Log::Info("Unreadable save file " + DATA_FILE + " kept as " + aside + " (" +
                           error.ToString() + ")");
    } catch (const support::IoError& moveError) {
        support::Log::Error("Unreadable save file " + DATA_FILE + " (" + error.ToString() +
                            ") could not be kept aside, the next save replaces it: " + moveError.what());
    }
}

// Unlike TryLoadOrCreateNew, a failure here changes nothing: _lastSave, the parts and the file
// stay as they are.
PersistError GameData::Load() {
    game::DataSave loaded;
    const PersistError result = Persister::LoadFromFile(loaded, DATA_FILE, AES_SECRET, _keys);
    if (result.IsOk()) HandOut(std::move(loaded));
    return result;
}

PersistError GameData::SaveLocal() {
    // Ok is also the answer when saving is forbidden or no part is registered, so it does not
    // prove that a file was written.
    if (!CanSave()) return PersistError::Ok(0);
    auto local = std::make_shared<game::DataGame>();
    local->reset();
    for (IPersistent* part : _persistentStructures) part->Save(*local);
    // The ids are copied after the parts have run, so they override whatever a part put there.
    local->ext_id = _lastSave.local->ext_id;
    local->player.id = _lastSave.local->player.id;

    game::DataSave written;
    written.local = std::move(local);
    written.remote = _lastSave.remote;
    const PersistError result = Persister::SaveToFile(written, DATA_FILE, AES_SECRET, _keys);
    // After a failed write _lastSave still holds the previous state, and the next attempt collects
    // from the parts again.
    if (result.IsOk()) _lastSave = std::move(written);
    return result;
}

PersistError GameData::ResetProgress(bool preserve_identity) {
    // Copies, because the object they come from is replaced two lines further down.
    const std::string extId = _lastSave.local->ext_id;
    const std::uint32_t playerId = _lastSave.local->player.id;
    _lastSave.local = CreateInitial();
    if (preserve_identity) {
        _lastSave.local->ext_id = extId;
        _lastSave.local->player.id = playerId;
    } else {
        ResetLastSuccessfulSave();
    }
    _lastSave.remote->reset();
    // Writes without asking CanSave, so a reset goes through even while saves are forbidden.
    const PersistError result = Persister::SaveToFile(_lastSave, DATA_FILE, AES_SECRET, _keys);
    // The parts still hold the old progress. Dropping them, even if the write failed, makes
    // CanSave false, so SaveLocal cannot bring that progress back before parts are registered
    // again.
    UnregisterPersistentStructures();
    return result;
}

// SaveLocal does not call this; the caller does so once it counts a save as successful. The device
// id goes in only as a fingerprint.
void GameData::RememberSuccessfulSave() {
    _preferences.SetString(LAST_SAVE_EXT_ID_KEY, EXT_ID());
    _preferences.SetString(LAST_SAVE_FILE_KEY, DATA_FILE);
    _preferences.SetString(LAST_SAVE_DEVICE_ID_KEY, DeviceFingerprint(_deviceId));
    _preferences.SetString(LAST_SAVE_APP_VERSION_KEY, _appVersion);
}

std::string GameData::GetLastSuccessfulSaveExtId() const {
    return _preferences.GetString(LAST_SAVE_EXT_ID_KEY);
}

void GameData::ResetLastSuccessfulSave() {
    for (std::string_view key :
         {LAST_SAVE_EXT_ID_KEY, LAST_SAVE_FILE_KEY, LAST_SAVE_DEVICE_ID_KEY, LAST_SAVE_APP_VERSION_KEY})
        _preferences.DeleteKey(key);
}

SaveDiagnostics GameData::CollectSaveDiagnostics(const PersistError& error) const {
    SaveDiagnostics diagnostics;
    diagnostics.LastSaveAppVersion = _preferences.GetString(LAST_SAVE_APP_VERSION_KEY);
    diagnostics.LastSaveFile = _preferences.GetString(LAST_SAVE_FILE_KEY);
    diagnostics.LastSaveDeviceID = _preferences.GetString(LAST_SAVE_DEVICE_ID_KEY);
    diagnostics.SaveDir = FileSystem::DirectoryOf(DATA_FILE);
    diagnostics.SaveFile = DATA_FILE;
    diagnostics.IsDirWritable = IsDirectoryWritable(diagnostics.SaveDir);
    diagnostics.PersistError = error;
    // Made by the same function as the stored LastSaveDeviceID, so comparing the two texts shows
    // whether the device changed.
    diagnostics.CurrentDeviceID = DeviceFingerprint(_deviceId);
    return diagnostics;
}

// Tries it out by creating and deleting a randomly named file. A failure in either step counts as
// not writable.
bool GameData::IsDirectoryWritable(const std::string& directory) {
    const std::string probe = directory + "/.writable-" + FileSystem::RandomFileName();
    try {
        FileSystem::CreateOrTruncate(probe)->Close();
        FileSystem::Delete(probe);
        return true;
    } catch (const std::exception&) {
        try {
            FileSystem::Delete(probe);
        } catch (const std::exception&) {
            // Nothing was made, or it cannot be removed either: the answer stays false.
        }
        return false;
    }
}

}  // namespace metagen
