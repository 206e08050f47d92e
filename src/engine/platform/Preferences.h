#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/PreferencesFormat.h"
#include "support/platform/KeyValueStore.h"

namespace engine {

// The typed key-value store in which game code keeps progress and settings: 32-bit integers, floats
// and texts under text keys, each read back with the type it was set as. The store lives in memory
// and in one file, FILE_NAME in its directory (format: docs/preferences.md).
//
// Changes take effect in memory at once and reach the disk at the next Flush, which the world calls
// at the end of every frame: a change is on disk by the end of the frame in which it was made. A
// write replaces the file in one step (see support::WriteFileAtomically), so a crash leaves the old
// or the new file, never half of one. Destroying the store flushes it a last time.
//
// Its text part serves as the support::KeyValueStore of layers that must not know the engine.
//
// Main thread only. Any number of stores may live at once (tests make their own); game code reaches
// the process's store through Current().
class Preferences : public support::KeyValueStore {
public:
    static constexpr std::string_view FILE_NAME = "preferences.json";
    // A damaged file is renamed to its path + DAMAGED_SUFFIX + a UTC time stamp, and kept.
    static constexpr std::string_view DAMAGED_SUFFIX = ".damaged-";
    // The largest preferences file read, far above any real store; a store that would encode to more
    // is not written (see Flush), so that what is written always reads back.
    static constexpr std::uint64_t MAX_FILE_BYTES = 8u << 20;

    // Loads the store from directory/FILE_NAME; a missing file gives an empty store. A file that
    // cannot be read or is damaged (no regular file: a FIFO, a device, a directory; more than
    // MAX_FILE_BYTES; not JSON or nested past support::MAX_JSON_DEPTH; not an object; a value of
    // another type) is set aside under a DAMAGED_SUFFIX name, one error line naming both paths and
    // the fault goes to the platform log, and the store starts empty. Never blocks, never throws for
    // what is on disk. The directory must exist by the first Flush that has something to write.
    explicit Preferences(std::string directory);
    // Flushes what is left; failures are logged, never thrown. Clears Current() if this is it.
    ~Preferences() override;

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // True when the key holds a value of any type.
    bool HasKey(std::string_view key) const override;

    // The value at key when it holds a value of that very type; otherwise (missing, or set as another
    // type: an integer is not a float here) defaultValue.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    // The value at key with the type it holds; nothing when the key is missing.
    std::optional<PreferenceValue> Get(std::string_view key) const;

    // Stores the value at key, replacing a value of any type; in memory at once, on disk at the next
    // Flush. Setting the value a key already holds, with its type, is no change. A key or text that
    // is not valid UTF-8, or a float that is not finite, cannot stand in the file: the call logs an
    // error naming the key and changes nothing.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) override;

    // Removes the key, or does nothing when it is missing; on disk at the next Flush.
    void DeleteKey(std::string_view key) override;
    // Removes every key; on disk at the next Flush.
    void DeleteAll();

    // Writes the store to its file when something changed since the last successful write, and only
    // then. Answers true when the file holds the store's state afterwards. A failed write is logged
    // as one error line naming the file and the reason (repeats for the same reason are not logged
    // again), leaves the previous file in place, and the changes stay pending for the next Flush.
    // A store that would encode to more than MAX_FILE_BYTES fails the same way (nothing is written).
    // The file is created private to the user (0600).
    bool Flush();

    // For a file that reads as preferences but holds what its reader cannot use (a progress value
    // that says no number): sets the file aside under a DAMAGED_SUFFIX name and logs the fault as a
    // damaged file at load is, then empties the store. The next write creates a fresh file.
    void SetAsideAsDamaged(const std::string& fault);

    // The file this store loads from and writes to.
    const std::string& FilePath() const { return _filePath; }

    // The process's store for game code. Throws support::InvalidOperationError when none is set: the
    // program forgot SetCurrent, which it cannot go on without.
    static Preferences& Current();
    // Makes store (not owned; may be null) the process's store at once; answers the previous one. A
    // store that is destroyed while current stops being current.
    static Preferences* SetCurrent(Preferences* store);

private:
    void Load();
    void SetAside(const std::string& fault);
    void Store(std::string_view key, PreferenceValue value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::string _filePath;
    PreferenceMap _values;
    bool _changed = false;
    std::optional<int> _failureErrno;  // of the last failed write, until a write succeeds
};

}  // namespace engine
