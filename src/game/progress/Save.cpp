/*
 * Holds the player's level counter, coins, level sequence and item lists, and repairs the stored
 * copy when its parts disagree. Construction normalises value types, then either creates a first
 * save or loads and checks the stored one, and last makes sure the current position has a level.
 * The counter picks the level: it indexes the sequence directly during the tutorial and wraps
 * round it afterwards. Sequence changes go to the store as they are made, while the counter and
 * coins wait for Update. Several checks read the sequence from the store and not from memory, so
 * the two must be kept in step.
 */
#include "game/progress/Save.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/StaticState.h"
#include "engine/reflect/Json.h"
#include "game/flow/GameSettings.h"
#include "game/progress/ProgressValueTypes.h"
#include "support/io/IoErrors.h"
#include "support/log/PlatformLog.h"
#include "support/random/Random.h"
#include "support/values/SaturatingAdd.h"

namespace game {
namespace {

using support::PlatformLog;

void RegisterReset() {
    // The function-local static makes the registration run once, however many records are built.
    [[maybe_unused]] static const bool registered =
        (engine::StaticState::Register([] { Save::OnTutorialComplete.Clear(); }), true);
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// An optionally signed decimal integer that fits 32 bits, and nothing else.
std::optional<std::int32_t> ReadId(std::string_view piece) {
    std::string_view digits = piece;
    // from_chars accepts a minus but no plus, so the plus is cut off here. A second sign is turned
    // down, or "+-5" would read as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) return std::nullopt;
    }
    if (digits.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Keeps empty pieces: "4..7" gives "4", "", "7", and an empty text gives one empty piece, so the
// result is never empty.
std::vector<std::string> SplitAtStops(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t stop = text.find('.', start);
        pieces.emplace_back(
            text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
        if (stop == std::string_view::npos) return pieces;
        start = stop + 1;
    }
}

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Integer remainder and quotient truncated towards zero, with no division by zero.
std::int32_t Mod(std::int64_t value, std::int64_t by) {
    return by == 0 ? 0 : static_cast<std::int32_t>(value % by);
}

}  // namespace

Save::Save() : Save(engine::Preferences::Current(), GameSettings::Levels) {}

Save::Save(engine::Preferences& store, const LevelSettings& catalogue)
    : _store(store), _catalogue(catalogue) {
    RegisterReset();
    _levelNumber = 1;
    // A value no reading can take is damage, kept aside like a broken file, never read as 0.
    if (const auto fault = NormalizeProgressValueTypes(_store)) _store.SetAsideAsDamaged(*fault);
    if (FirstEntryIntoTheGame(_store)) {
        Create();
    } else {
        Load();
        // SaveWithCollision compares the stored sequence with the counter that Load has just set,
        // so Load goes first.
        if (SaveWithCollision()) FixCollision();
    }
    EnsureCurrentLevel();
}

std::int32_t Save::TutorialCount() const {
    return static_cast<std::int32_t>(_catalogue.GetTutorialLevelsID().size());
}

std::int32_t Save::DefaultCount() const {
    return static_cast<std::int32_t>(_catalogue.DefaultSequence.size());
}

// With 3 tutorial levels, level 3 is still tutorial and level 4 is the first after it.
bool Save::TutorialIsOver() const {
    return static_cast<std::int64_t>(TutorialCount()) < static_cast<std::int64_t>(_levelNumber);
}

bool Save::HasLevelID() const {
    const std::int32_t index = GetIndexLevelID();
    return index >= 0 && static_cast<std::size_t>(index) < _levelSequence.size();
}

std::int32_t Save::LevelID() const {
    if (!HasLevelID())
        throw support::InvalidOperationError(
            fmt::format("Save: the level sequence has no id at position {0}", GetIndexLevelID()));
    return _levelSequence[static_cast<std::size_t>(GetIndexLevelID())];
}

// Gives an empty text where LevelID would throw, so Load and FixCollision can log before
// EnsureCurrentLevel has dealt with a missing position.
std::string Save::LevelIdText() const {
    return HasLevelID() ? std::to_string(LevelID()) : std::string();
}

// --- position queries ---

std::int32_t Save::GetIndexLevelID() const {
    // Tutorial ids lead the sequence while the tutorial runs, so level 1 sits at index 0. IncLevel
    // takes them out at its end, and from then on the index counts from the first level after the
    // tutorial.
    if (!TutorialIsOver()) return static_cast<std::int32_t>(_levelNumber) - 1;
    return GetProgressInSequence();
}

// With 3 tutorial levels and 10 ids, level 4 gives (4 - 3 - 1) % 10 = 0, level 13 gives 9 and
// level 14 is back at 0. An empty sequence gives 0 through Mod, which HasLevelID then turns down.
std::int32_t Save::GetProgressInSequence() const {
    if (!TutorialIsOver()) return 0;
    return Mod(static_cast<std::int64_t>(_levelNumber) - TutorialCount() - 1,
               static_cast<std::int64_t>(_levelSequence.size()));
}

// Has no tutorial check of its own: with 3 tutorial levels, level 1 takes the remainder of -3,
// which isn't a usable position. IsBossLevel therefore checks TutorialIsOver before asking.
std::int32_t Save::GetProgressInMiniSequence() const {
    return Mod(static_cast<std::int64_t>(_levelNumber) - TutorialCount() - 1, LEVEL_COUNT_IN_MINI_SEQUENCE);
}

std::int32_t Save::GetCompletedLocationsCount() const {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(_levelNumber) - TutorialCount() - 1) /
                                     LEVEL_COUNT_IN_MINI_SEQUENCE);
}

std::int32_t Save::GetDesiredSequenceLength() const {
    return TutorialIsOver() ? DefaultCount() : DefaultCount() + TutorialCount();
}

// `level` is a position within the mini sequence, not a level number; -1 stands for the current
// one.
bool Save::IsBossLevel(std::int32_t level) const {
    if (!TutorialIsOver()) return false;
    const std::int32_t position = level == -1 ? GetProgressInMiniSequence() : level;
    return position == 8;
}

// Describes the mini sequence around the current position: the start is rounded down to a multiple
// of its length, then each slot gets 2 for bonus, 1 for boss or 0 for the rest. Bonus wins when a
// level is marked as both. Slots beyond the sequence's end and ids the catalogue rejects give 0,
// so the length is constant once the tutorial is over.
std::vector<std::int32_t> Save::GetCurrentSequenceSet() const {
    if (!TutorialIsOver()) return {};
    const std::int32_t progress = GetProgressInSequence();
    const std::int32_t start = progress - progress % LEVEL_COUNT_IN_MINI_SEQUENCE;
    std::vector<std::int32_t> kinds;
    for (std::int32_t i = 0; i < LEVEL_COUNT_IN_MINI_SEQUENCE; ++i) {
        const auto position = static_cast<std::size_t>(start + i);
        std::int32_t kind = 0;
        if (position < _levelSequence.size()) {
            try {
                const LevelPackItem& level = _catalogue.GetLevelByID(_levelSequence[position]);
                kind = level.IsBonus ? 2 : level.IsBossLevel ? 1 : 0;
            } catch (const support::InvalidOperationError&) {
                kind = 0;
            }
        }
        kinds.push_back(kind);
    }
    return kinds;
}

// Looks at the stored text, not at _levelSequence, so a change in memory must be stored before
// this is asked.
bool Save::SequenceHaveTutorialLevels() const {
    const std::vector<std::int32_t> tutorial = _catalogue.GetTutorialLevelsID();
    for (const std::string& piece : GetCurrentSequence()) {
        const auto id = ReadId(piece);
        if (id && Contains(tutorial, *id)) return true;
    }
    return false;
}

// --- progress ---

void Save::IncLevel() {
    // True on the last tutorial level alone. The tutorial ids leave the sequence before the
    // counter moves, so that the next level starts at index 0; listeners are called while
    // LevelNumber still gives the finished level.
    if (!TutorialIsOver() && static_cast<std::int64_t>(_levelNumber) >= TutorialCount()) {
        RemoveTutorialIdsOnce();
        StoreSequence(_levelSequence);
        OnTutorialComplete.Raise();
    }
    // Checked before the counter goes up: with 3 tutorial levels and 10 ids, level 13 stands at
    // position 9, 9 + 1 reaches 10, and a new sequence is ready when level 14 starts at position
    // 0.
    if (static_cast<std::size_t>(GetProgressInSequence()) + 1 >= _levelSequence.size())
        CreateShuffleSequence();
    // The counter stops at its maximum: a wrapped one would read as damage and be repaired to 1.
    _levelNumber = static_cast<std::uint32_t>(support::SaturatingAdd(LevelNumber(), 1));
}

// Spending more than is there ends at 0: 5 coins and -8 give 0. The change stays in memory until
// Update stores it.
void Save::ChangeCoinsAmount(std::int32_t value) {
    _coinsAmount = static_cast<std::uint32_t>(std::max(0, support::SaturatingAdd(Coins(), value)));
}

void Save::Update() {
    _store.SetInt(COMPLETED_LEVELS_KEY, LevelNumber());
    _store.SetInt(COIN_KEY, Coins());
    PlatformLog::Info(fmt::format("Player save updated: level {0} by id {1}, coins {2}, version {3}",
                                  LevelNumber(), LevelIdText(), Coins(), CURRENT_VERSION));
}

// --- creation, loading, repair ---

bool Save::FirstEntryIntoTheGame(const engine::Preferences& store) {
    // One of these keys is enough to count as an existing save; gaps among the others are left to
    // SaveWithCollision.
    for (std::string_view key : {COMPLETED_LEVELS_KEY, COIN_KEY, LEVEL_SEQUENCE_KEY, VERSION_KEY, ITEMS_KEY})
        if (store.HasKey(key)) return false;
    return true;
}

void Save::Create() {
    _levelNumber = 1;
    _store.SetInt(COMPLETED_LEVELS_KEY, 1);
    _coinsAmount = 0;
    _store.SetInt(COIN_KEY, 0);
    SetDefaultSequenceInLevelSequence(true);
    _store.SetFloat(VERSION_KEY, CURRENT_VERSION);
    PlatformLog::Info(fmt::format("New save created: level sequence {0} version {1}",
                                  _store.GetString(LEVEL_SEQUENCE_KEY), CURRENT_VERSION));
}

void Save::Load() {
    _levelSequence = LoadSequence();
    // Out-of-range values are taken in as they would fit and then repaired (StoredValuesOutOfRange).
    _levelNumber = static_cast<std::uint32_t>(std::max(1, _store.GetInt(COMPLETED_LEVELS_KEY)));
    _coinsAmount = static_cast<std::uint32_t>(std::max(0, _store.GetInt(COIN_KEY)));
    (void)_store.GetString(ITEMS_KEY);
    PlatformLog::Info(fmt::format("Save loaded: level {0} by id {1}, coins {2}, version {3}", LevelNumber(),
                                  LevelIdText(), Coins(), CURRENT_VERSION));
    PlatformLog::Info("Loaded level sequence: " + _store.GetString(LEVEL_SEQUENCE_KEY));
}

// Reads the store again, since Load has already clamped the values in memory.
bool Save::StoredValuesOutOfRange() const {
    return _store.GetInt(COMPLETED_LEVELS_KEY) < 1 || _store.GetInt(COIN_KEY) < 0;
}

// Checks from the coarse to the fine and returns at the first find: a missing key, a number out of
// range, a sequence with wrong ids, and last tutorial ids that don't match the counter. They must
// be there while the tutorial runs and gone once it is over.
bool Save::SaveWithCollision() {
    const std::string_view keys[] = {COMPLETED_LEVELS_KEY, COIN_KEY, LEVEL_SEQUENCE_KEY, VERSION_KEY};
    if (std::any_of(std::begin(keys), std::end(keys),
                    [&](std::string_view key) { return !_store.HasKey(key); })) {
        PlatformLog::Info("Saves have insufficientData");
        for (std::string_view key : keys)
            PlatformLog::Info(fmt::format("{0} {1}", key, TrueFalse(_store.HasKey(key))));
        return true;
    }
    if (StoredValuesOutOfRange()) {
        PlatformLog::Info(fmt::format("Saves have values out of range: {0} {1}, {2} {3}",
                                      COMPLETED_LEVELS_KEY, _store.GetInt(COMPLETED_LEVELS_KEY), COIN_KEY,
                                      _store.GetInt(COIN_KEY)));
        return true;
    }
    const std::vector<std::int32_t> stored = LoadSequence();
    if (!IsDefaultSequence(stored, !TutorialIsOver()) && SequenceIsIncorrect()) {
        PlatformLog::Info("SequenceIsIncorrect");
        return true;
    }
    const bool tutorialIds = SequenceHaveTutorialLevels();
    return (TutorialIsOver() && tutorialIds) || (!TutorialIsOver() && !tutorialIds);
}

void Save::FixCoinsCount() {
    _coinsAmount = static_cast<std::uint32_t>(std::max(0, _store.GetInt(COIN_KEY)));
    _store.SetInt(COIN_KEY, Coins());
    PlatformLog::Info("Coins amount collision fixed.");
}

void Save::FixCompletedLevelsCounting() {
    // The legacy counter wins when present and is deleted below, so that a later repair reads the
    // current key.
    const std::int32_t stored = _store.HasKey(LEGACY_LEVEL_KEY) ? _store.GetInt(LEGACY_LEVEL_KEY)
                                                                : _store.GetInt(COMPLETED_LEVELS_KEY);
    _levelNumber = static_cast<std::uint32_t>(std::max(1, stored));
    _store.SetInt(COMPLETED_LEVELS_KEY, LevelNumber());
    _store.DeleteKey(LEGACY_LEVEL_KEY);
    PlatformLog::Info("Level completed counting collision fixed.");
}

// The counter is repaired before the sequence, because TutorialIsOver and `beyond` rest on it.
// Within the sequence part the checks read what earlier steps have stored: the default is put back
// where it applies, tutorial ids are matched to the counter, and the result is checked against the
// catalogue.
void Save::FixCollision() {
    _store.SetFloat(VERSION_KEY, CURRENT_VERSION);
    FixCoinsCount();
    FixCompletedLevelsCounting();
    // With 3 tutorial and 10 default levels, levels 1 to 13 belong to the default run; from 14 on
    // a shuffled sequence is expected and must not be replaced by the default.
    const bool beyond = static_cast<std::int64_t>(_levelNumber) > TutorialCount() + DefaultCount();
    if (_store.HasKey(LEVEL_SEQUENCE_KEY)) {
        _levelSequence = LoadSequence();
        if (!beyond && !IsDefaultSequence(_levelSequence, !TutorialIsOver()))
            SetDefaultSequenceInLevelSequence(!TutorialIsOver());
        const bool tutorialIds = SequenceHaveTutorialLevels();
        if (TutorialIsOver() && tutorialIds) {
            // Every occurrence, not only the first: a sequence written while the catalogue named a
            // tutorial id twice would otherwise keep the player on a tutorial level.
            RemoveEveryTutorialId();
            StoreSequence(_levelSequence);
        } else if (!TutorialIsOver() && !tutorialIds) {
            SetDefaultSequenceInLevelSequence(true);
        }
        if (SequenceIsIncorrect()) {
            PlatformLog::Warning("Sequence is change. Trying create new shuffled sequence...");
            CreateShuffleSequence();
        }
    } else if (beyond) {
        CreateShuffleSequence();
    } else {
        SetDefaultSequenceInLevelSequence(!TutorialIsOver());
    }
    PlatformLog::Info(fmt::format("Save collision fixed! level {0} by id {1}, coins {2}, version {3}",
                                  LevelNumber(), LevelIdText(), Coins(), CURRENT_VERSION));
}

// A sequence that parsed to no id at the current position (an empty one passes every check above)
// would leave the session nothing to load: build it anew by the rules a repair uses.
void Save::EnsureCurrentLevel() {
    if (HasLevelID()) return;
    PlatformLog::Warning(
        fmt::format("Level sequence \"{0}\" has no level at position {1}; building a new one",
                    _store.GetString(LEVEL_SEQUENCE_KEY), GetIndexLevelID()));
    if (static_cast<std::int64_t>(_levelNumber) > TutorialCount() + DefaultCount())
        CreateShuffleSequence();
    else
        SetDefaultSequenceInLevelSequence(!TutorialIsOver());
}

// False just for a sequence of the expected length with other ids; an empty one or one of another
// length answers true.
bool Save::IsDefaultSequence(const std::vector<std::int32_t>& sequence, bool withTutorial) const {
    const std::vector<std::int32_t> expected = _catalogue.GetLevelsIDForDefaultSequence(withTutorial);
    if (sequence.size() != expected.size() || sequence.empty()) return true;
    return sequence == expected;
}

// Judges the stored text after the tutorial: it needs DefaultCount pieces, each a readable id from
// the catalogue's game levels. During the tutorial, or with tutorial ids left in, it answers false
// and leaves those cases to the callers' own checks.
bool Save::SequenceIsIncorrect() const {
    if (!TutorialIsOver() || SequenceHaveTutorialLevels()) return false;
    const std::vector<std::string> pieces = GetCurrentSequence();
    if (static_cast<std::int32_t>(pieces.size()) != DefaultCount()) return true;
    const std::vector<std::int32_t> normal = _catalogue.GetGameLevelsID();
    return std::any_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
        const auto id = ReadId(piece);
        return !id || !Contains(normal, *id);
    });
}

// --- sequences ---

void Save::SetDefaultSequenceInLevelSequence(bool withTutorial) {
    const std::string text = CreateSequence(_catalogue.GetLevelsIDForDefaultSequence(withTutorial));
    _store.SetString(LEVEL_SEQUENCE_KEY, text);
    // Memory is parsed from the very text that was stored, so the two agree.
    _levelSequence = ParseLevelSequence(text);
}

// Draws without putting back, so the pool is used up before a level comes again: game levels 4, 5,
// 6 and a DefaultCount of 5 give the three in random order, then two of them again. Tutorial ids
// go in front while the tutorial runs, since GetIndexLevelID counts from them.
void Save::CreateShuffleSequence() {
    const std::vector<std::int32_t> normal = _catalogue.GetGameLevelsID();
    std::vector<std::int32_t> pool = normal;
    std::vector<std::int32_t> result;
    if (!TutorialIsOver()) result = _catalogue.GetTutorialLevelsID();
    for (std::int32_t i = 0; i < DefaultCount(); ++i) {
        if (pool.empty()) pool = normal;
        // A catalogue without normal levels has nothing to draw from.
        if (pool.empty()) break;
        const auto index =
            static_cast<std::size_t>(support::Random::Range(0, static_cast<std::int32_t>(pool.size())));
        result.push_back(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    StoreSequence(result);
    _levelSequence = ParseLevelSequence(CreateSequence(result));
}

void Save::StoreSequence(const std::vector<std::int32_t>& ids) {
    _store.SetString(LEVEL_SEQUENCE_KEY, CreateSequence(ids));
}

void Save::RemoveTutorialIdsOnce() {
    for (std::int32_t id : _catalogue.GetTutorialLevelsID()) {
        const auto found = std::find(_levelSequence.begin(), _levelSequence.end(), id);
        if (found != _levelSequence.end()) _levelSequence.erase(found);
    }
}

void Save::RemoveEveryTutorialId() {
    const std::vector<std::int32_t> tutorial = _catalogue.GetTutorialLevelsID();
    std::erase_if(_levelSequence, [&](std::int32_t id) { return Contains(tutorial, id); });
}

std::string Save::CreateSequence(const std::vector<std::int32_t>& ids) {
    return fmt::format("{}", fmt::join(ids, "."));
}

std::vector<std::int32_t> Save::ParseLevelSequence(std::string_view text) {
    std::vector<std::int32_t> ids;
    if (text.empty()) return ids;
    // Drops unreadable pieces silently, so "4.x.7" gives 4 and 7 and later ids move up a position;
    // TryParseSequence does the same but logs each such piece.
    for (const std::string& piece : SplitAtStops(text))
        if (const auto id = ReadId(piece)) ids.push_back(*id);
    return ids;
}

std::vector<std::int32_t> Save::TryParseSequence(const std::vector<std::string>& pieces) {
    std::vector<std::int32_t> ids;
    for (const std::string& piece : pieces) {
        if (const auto id = ReadId(piece))
            ids.push_back(*id);
        else
            PlatformLog::Error("Error parse level sequence element " + piece);
    }
    return ids;
}

std::vector<std::string> Save::GetCurrentSequence() const {
    return SplitAtStops(_store.GetString(LEVEL_SEQUENCE_KEY));
}

// --- items ---

namespace {

// Items of one kind replace each other; dereferenced first so that typeid sees plain objects.
template <class T>
bool SameKind(const T& a, const T& b) {
    return typeid(a) == typeid(b);
}

}  // namespace

void Save::UseItem(const ItemConfig& config) {
    const auto same = std::find_if(_usedItems.begin(), _usedItems.end(),
                                   [&](const ItemConfig& used) { return SameKind(*used, *config); });
    if (same != _usedItems.end())
        *same = config;
    else
        _usedItems.push_back(config);
    Update();
}

void Save::RemoveItem(const ItemConfig& item) {
    // Erases the first match alone, so a second copy stays owned and can be picked below.
    const auto found = std::find(_purchasedItems.begin(), _purchasedItems.end(), item);
    if (found != _purchasedItems.end()) _purchasedItems.erase(found);
    const auto next = std::find_if(_purchasedItems.begin(), _purchasedItems.end(),
                                   [&](const ItemConfig& owned) { return SameKind(*owned, *item); });
    if (next != _purchasedItems.end())
        _usedItems.push_back(*next);
    else
        Update();
}

bool Save::HaveItem(std::int32_t id) const {
    return std::any_of(_purchasedItems.begin(), _purchasedItems.end(),
                       [id](const ItemConfig& item) { return item->InstanceID() == id; });
}

bool Save::IsUsedItem(std::int32_t id) const {
    return std::any_of(_usedItems.begin(), _usedItems.end(),
                       [id](const ItemConfig& item) { return item->InstanceID() == id; });
}

void Save::SaveLevelRewardProgress() {
    // Without a progress the text "null" is stored, which replaces a value written earlier.
    _store.SetString(LEVEL_REWARD_PROGRESS,
                     ItemRewardProgress ? engine::ToJson(*ItemRewardProgress).dump() : std::string("null"));
}

}  // namespace game
