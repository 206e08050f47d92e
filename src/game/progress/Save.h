#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Preferences.h"
#include "game/flow/LevelSettings.h"
#include "game/progress/Item.h"
#include "game/progress/ItemRewardProgress.h"

namespace game {

// The player's progress record: the number of the level being played (levels won + 1), the level
// sequence (tutorial ids, then the catalogue's default order, then endless reshuffles of the normal
// levels) and the coin balance, kept in the preferences store under the keys below. Building one
// loads the stored record, creates it on a first start or repairs what does not fit the catalogue,
// logging each step on the platform log. The store is written at creation and repair, whenever the
// sequence changes, and by Update; Preferences flushes it by the end of the frame. Items and reward
// progress live in memory only. Main thread only.
//
// T below is the number of tutorial ids, D the length of the default sequence, L the level number.
class Save {
public:
    static constexpr std::string_view COMPLETED_LEVELS_KEY = "completed";
    static constexpr std::string_view LEVEL_SEQUENCE_KEY = "sequence";
    static constexpr std::string_view COIN_KEY = "coins";
    static constexpr std::string_view ITEMS_KEY = "items";
    static constexpr std::string_view VERSION_KEY = "version";
    static constexpr std::string_view LEVEL_REWARD_PROGRESS = "levelRewardProgress";
    static constexpr std::string_view BOSS_ITEMSET_INDEX = "BossItemSetIndex";
    // The count of completed levels an older layout kept; read once by a repair, then deleted.
    static constexpr std::string_view LEGACY_LEVEL_KEY = "level";
    static constexpr float CURRENT_VERSION = 0.01f;
    // Every key the record keeps, the legacy one included: what starting over deletes.
    static constexpr std::string_view PROGRESS_KEYS[] = {
        COMPLETED_LEVELS_KEY, LEVEL_SEQUENCE_KEY,    COIN_KEY,        ITEMS_KEY,
        VERSION_KEY,          LEVEL_REWARD_PROGRESS, LEGACY_LEVEL_KEY};
    static constexpr std::int32_t LEVEL_COUNT_IN_MINI_SEQUENCE = 10;

    // Raised when the tutorial ids are dropped from the sequence. Static state of the current world:
    // every World clears its subscribers.
    static inline engine::Event<> OnTutorialComplete;

    // Loads, creates or repairs the record in `store` against `catalogue`; both must outlive it.
    Save(engine::Preferences& store, const LevelSettings& catalogue);
    // The same with Preferences::Current() and GameSettings::Levels.
    Save();

    std::int32_t LevelNumber() const { return static_cast<std::int32_t>(_levelNumber); }
    std::int32_t Coins() const { return static_cast<std::int32_t>(_coinsAmount); }
    // T < L.
    bool TutorialIsOver() const;
    // The id at GetIndexLevelID(). A construction always leaves one (it repairs a sequence that has
    // none at the current position); raises support::InvalidOperationError otherwise.
    std::int32_t LevelID() const;
    bool HasLevelID() const;
    const std::vector<std::int32_t>& LevelSequence() const { return _levelSequence; }

    // After a win: drops the tutorial ids once the last tutorial level is won (raising
    // OnTutorialComplete), reshuffles when the last position of the sequence is won, then L + 1 (held
    // at INT32_MAX).
    // Writes the sequence when it changes, never L.
    void IncLevel();
    // Balance = max(0, balance + value), held at INT32_MAX. Not written: Update does that.
    void ChangeCoinsAmount(std::int32_t value);
    // Writes L and the balance and logs "Player save updated: ...".
    void Update();

    // Position queries; mod and div truncate towards zero.
    std::int32_t GetIndexLevelID() const;
    std::int32_t GetProgressInSequence() const;
    std::int32_t GetProgressInMiniSequence() const;
    std::int32_t GetCompletedLocationsCount() const;
    std::int32_t GetDesiredSequenceLength() const;
    // Position 8 of a block of 10 is the boss place; level -1 asks about the current position.
    bool IsBossLevel(std::int32_t level = -1) const;
    // The kinds (2 bonus, 1 boss, 0 other) of the ten levels of the current block; empty during the
    // tutorial. A position past the end of the sequence, or an id the catalogue lacks, counts as 0.
    std::vector<std::int32_t> GetCurrentSequenceSet() const;
    bool SequenceHaveTutorialLevels() const;

    // Item bookkeeping, in memory only.
    using ItemConfig = std::shared_ptr<const Item>;
    // Replaces the used item of exactly the same type, or adds it; then Update.
    void UseItem(const ItemConfig& config);
    // Removes a purchased item; puts the first other purchased item of its type into use, or Updates.
    void RemoveItem(const ItemConfig& item);
    void AddPurchasedItem(const ItemConfig& item) { _purchasedItems.push_back(item); }
    bool HaveItem(std::int32_t id) const;
    bool IsUsedItem(std::int32_t id) const;
    template <class T>
    std::vector<std::shared_ptr<const T>> GetUsedItemsConfigs() const {
        std::vector<std::shared_ptr<const T>> used;
        for (const ItemConfig& item : _usedItems)
            if (auto typed = std::dynamic_pointer_cast<const T>(item)) used.push_back(std::move(typed));
        return used;
    }
    // Progress towards a reward item; empty unless set.
    std::optional<game::ItemRewardProgress> ItemRewardProgress;
    bool HaveItemRewardProgress() const { return game::HaveItemRewardProgress(ItemRewardProgress); }
    // Stores the reward progress as JSON under LEVEL_REWARD_PROGRESS ("null" when there is none).
    void SaveLevelRewardProgress();

    // "4.9.2" for 4, 9, 2; "" for none.
    static std::string CreateSequence(const std::vector<std::int32_t>& ids);

private:
    static bool FirstEntryIntoTheGame(const engine::Preferences& store);
    void Create();
    void Load();
    bool SaveWithCollision();
    void FixCollision();
    void FixCoinsCount();
    void FixCompletedLevelsCounting();
    void EnsureCurrentLevel();
    void SetDefaultSequenceInLevelSequence(bool withTutorial);
    void CreateShuffleSequence();
    void StoreSequence(const std::vector<std::int32_t>& ids);
    void RemoveTutorialIdsOnce();
    void RemoveEveryTutorialId();
    static std::vector<std::int32_t> ParseLevelSequence(std::string_view text);
    static std::vector<std::int32_t> TryParseSequence(const std::vector<std::string>& pieces);
    std::vector<std::string> GetCurrentSequence() const;
    std::vector<std::int32_t> LoadSequence() const { return TryParseSequence(GetCurrentSequence()); }
    bool IsDefaultSequence(const std::vector<std::int32_t>& sequence, bool withTutorial) const;
    bool SequenceIsIncorrect() const;
    bool StoredValuesOutOfRange() const;
    std::string LevelIdText() const;
    std::int32_t TutorialCount() const;
    std::int32_t DefaultCount() const;

    engine::Preferences& _store;
    const LevelSettings& _catalogue;
    std::uint32_t _levelNumber = 1;
    std::vector<std::int32_t> _levelSequence;
    std::uint32_t _coinsAmount = 0;
    std::vector<ItemConfig> _purchasedItems;
    std::vector<ItemConfig> _usedItems;
};

}  // namespace game
