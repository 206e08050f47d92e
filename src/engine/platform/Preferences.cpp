/*
 * Keeps typed preferences in a map in memory and mirrors them to one JSON file. The constructor
 * loads the file, and one that cannot be read or decoded is renamed out of the way so that the
 * store starts empty. The setters check their input and pass through Store, which raises _changed
 * only for a real difference; the deletes raise it themselves. Flush encodes the whole map, writes
 * it and lowers _changed only on success, so a failed write is tried again at the next call.
 */
#include "engine/platform/Preferences.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <utility>

#include "engine/platform/QuoteForLog.h"
#include "support/compat/BitCast.h"
#include "support/io/AtomicFile.h"
#include "support/io/FileSystem.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/log/PlatformLog.h"

namespace engine {

namespace {
// A static inside a function is initialised at its first use, so stores built during static
// initialisation find it ready. The reference lets callers replace the pointer as well as read it.
Preferences*& CurrentStore() {
    static Preferences* store = nullptr;
    return store;
}

std::string UtcTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A name beside the file that nothing holds yet, so that setting aside never replaces an earlier
// damaged file.
std::string FreeDamagedName(const std::string& filePath) {
    // Two files set aside within one second share a stamp: the first gets the plain name, the next
    // ones "-2", "-3" and so on.
    const std::string base = filePath + std::string(Preferences::DAMAGED_SUFFIX) + UtcTimeStamp();
    std::string name = base;
    for (int attempt = 2; support::FileSystem::Exists(name); ++attempt)
        name = base + "-" + std::to_string(attempt);
    return name;
}

// Floats compare by their bits: -0.0 is a change from 0.0 here.
bool SameValue(const PreferenceValue& left, const PreferenceValue& right) {
    // With == a change from 0.0 to -0.0 would go unnoticed and never be saved. Values of different
    // types fall through to the variant's ==, which compares the type first, so integer 1 and
    // float 1.0 differ.
    const auto* leftFloat = std::get_if<float>(&left);
    const auto* rightFloat = std::get_if<float>(&right);
    if (leftFloat && rightFloat)
        return support::BitCast<std::uint32_t>(*leftFloat) == support::BitCast<std::uint32_t>(*rightFloat);
    return left == right;
}
}  // namespace

Preferences::Preferences(std::string directory)
    : _filePath(std::move(directory) + "/" + std::string(FILE_NAME)) {
    // Loading leaves _changed false, so a store that is only read never rewrites its file.
    Load();
}

Preferences::~Preferences() {
    Flush();
    // Another store may have become current meanwhile; it must stay so.
    if (CurrentStore() == this) CurrentStore() = nullptr;
}

void Preferences::Load() {
    std::string text;
    try {
        text = support::ReadInputText(_filePath, {"preferences file", MAX_FILE_BYTES});
    } catch (const support::IoError& error) {
        // A missing file is the normal first start, so it is neither logged nor set aside.
        if (error.Errno() != ENOENT) SetAside(std::string("it cannot be read: ") + error.what());
        return;
    }
    try {
        // The assignment happens only once the whole text has decoded, so a fault halfway leaves
        // the map empty rather than partly filled.
        _values = DecodePreferences(text);
    } catch (const PreferencesFormatError& error) {
        SetAside(error.what());
    }
}

// Only moves the file and logs; the map is left alone, so a caller that has already loaded values
// must clear them itself.
void Preferences::SetAside(const std::string& fault) {
    const std::string keptAs = FreeDamagedName(_filePath);
    try {
        support::FileSystem::Move(_filePath, keptAs);
        support::PlatformLog::Error("Preferences file '" + _filePath + "' is damaged (" + fault +
                                    "); kept it as '" + keptAs + "' and started with empty preferences");
    } catch (const support::IoError& error) {
        support::PlatformLog::Error("Preferences file '" + _filePath + "' is damaged (" + fault +
                                    ") and could not be set aside (" + error.what() +
                                    "); started with empty preferences, the next write replaces it");
    }
}

void Preferences::SetAsideAsDamaged(const std::string& fault) {
    SetAside(fault);
    _values.clear();
    // Pending changes belonged to the discarded values. Without this the next Flush would write an
    // empty store even though nothing was set since.
    _changed = false;
}

std::optional<PreferenceValue> Preferences::Get(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

// Null stands for both a missing key and a value of another type. The pointer leads into the map
// and holds only until that entry is changed or erased, so the getters copy from it at once.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Store(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity, and EncodePreferences throws on them. Flush catches only
    // IoError, so such values must be kept out of the map here.
    if (!std::isfinite(value)) {
        support::PlatformLog::Error("Preferences: not storing a float that is not finite at key " +
                                    QuoteForLog(key) + "; the key keeps its value");
        return;
    }
    Store(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (!IsStorableText(value)) {
        support::PlatformLog::Error("Preferences: not storing a text that is not valid UTF-8 at key " +
                                    QuoteForLog(key) + "; the key keeps its value");
        return;
    }
    Store(key, std::string(value));
}

void Preferences::Store(std::string_view key, PreferenceValue value) {
    if (!IsStorableText(key)) {
        support::PlatformLog::Error("Preferences: not storing at key " + QuoteForLog(key) +
                                    ": the key is not valid UTF-8");
        return;
    }
    // The map's transparent comparison takes the string_view as it is; a std::string is built only
    // when a new key is inserted.
    const auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else if (!SameValue(found->second, value)) {
        found->second = std::move(value);
    } else {
        // Setting 5 where 5 is stored ends here, so game code may set the same value every frame
        // without causing a write.
        return;
    }
    _changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    _changed = true;
}

void Preferences::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _changed = true;
}

bool Preferences::Flush() {
    // Makes the call at the end of every frame cheap when nothing was set.
    if (!_changed) return true;
    try {
        const std::string text = EncodePreferences(_values);
        // Checked before the file is touched, because Load would refuse a larger file and set it
        // aside. Exactly MAX_FILE_BYTES still passes. The throw joins the handling of write errors
        // below, with EFBIG as its reason.
        if (text.size() > MAX_FILE_BYTES)
            throw support::IoError("'" + _filePath + "' would hold " + std::to_string(text.size()) +
                                       " bytes, more than the " + std::to_string(MAX_FILE_BYTES) +
                                       " a preferences file may have",
                                   0, EFBIG);
        support::WriteFileAtomically(_filePath, text);
    } catch (const support::IoError& error) {
        // Temporary names differ per attempt, so repeats are recognised by the system's reason.
        if (_failureErrno != error.Errno()) {
            _failureErrno = error.Errno();
            support::PlatformLog::Error(std::string("Preferences not saved: ") + error.what() +
                                        "; the changes stay pending");
        }
        return false;
    }
    // Reached only after a complete write; lowering the flag earlier would lose the changes of a
    // failed one.
    _changed = false;
    if (_failureErrno) {
        support::PlatformLog::Info("Preferences saved to '" + _filePath + "' again");
        _failureErrno.reset();
    }
    return true;
}

Preferences& Preferences::Current() {
    if (!CurrentStore())
        throw support::InvalidOperationError(
            "no current preferences store: call Preferences::SetCurrent first");
    return *CurrentStore();
}

Preferences* Preferences::SetCurrent(Preferences* store) {
    return std::exchange(CurrentStore(), store);
}

}  // namespace engine
