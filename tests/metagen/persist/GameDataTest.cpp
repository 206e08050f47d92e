/*
 * Checks how GameData moves the game state between registered parts, its last save and an encoded
 * file on disk. The usual path is to build a registry, register a part, call TryLoadOrCreateNew,
 * change the part and call SaveLocal; the result is then read back with Persister or through a
 * second registry. Registries made by one test share its temporary directory and its preferences,
 * which stand for what survives a restart. Further tests cover the nested prohibitions on saving,
 * damaged files, resets, and the record of the last successful save with the diagnostics built
 * from it.
 */
#include "metagen/persist/GameData.h"

#include <gtest/gtest.h>

#include "metagen/persist/DeviceFingerprint.h"
#include "metagen/persist/FakeKeyValueStore.h"
#include "metagen/persist/Persister.h"
#include "metagen/persist/TestKeys.h"
#include "support/io/FileSystem.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/Log.h"
#include "support/log/PlatformLog.h"

namespace metagen {
namespace {

using support::testing::ReadText;
using support::testing::TemporaryDirectory;
using support::testing::WriteText;
using testing::FakeKeyValueStore;
using testing::TestKeys;

constexpr const char* DEVICE_ID = "0123abcd-device";
constexpr const char* SECRET = "ecived-dcba3210";  // DEVICE_ID reversed

// A part that keeps a coin count in the player's name and remembers what it was handed.
class CoinsPart final : public IPersistent {
public:
    // An empty name counts as zero coins, because std::stoi throws on empty text and a new game
    // has no name yet.
    void Load(const game::DataGame& data) override {
        ++loads;
        loadedExtId = data.ext_id;
        coins = data.player.name.empty() ? 0 : std::stoi(data.player.name);
        loadedItems = data.items.size();
    }
    // Appends one item and leaves those already present, so loadedItems would grow past one if a
    // save were built on top of the items of an earlier one.
    void Save(game::DataGame& data) override {
        data.player.name = std::to_string(coins);
        game::DataItem item;
        item.id = 7;
        item.proto_id = 1;
        item.amount = coins;
        data.items.push_back(item);
    }

    // Tells a Load that handed out zero coins from no Load at all.
    int loads = 0;
    int coins = 0;
    std::string loadedExtId;
    std::size_t loadedItems = 0;
};

// The registries are locals of the test bodies and so are destroyed before these members. The part
// and the preferences therefore outlive each registry that refers to them.
class GameDataTest : public ::testing::Test {
protected:
    // The log is shared by the whole process. Without the reset, a search of its history could hit
    // lines of an earlier test.
    void SetUp() override { support::Log::Reset(); }
    void TearDown() override {
        support::Log::Reset();
        support::PlatformLog::SetEcho(_echo);
    }

    // Calling this twice in one test gives two registries over the same file and preferences, as
    // if the program had been started again.
    GameData MakeRegistry(const std::string& deviceId = DEVICE_ID) {
        return GameData({preferences, deviceId, "0.01.0", TestKeys()}, DataFile(), "client-1");
    }
    std::string DataFile() const { return GameData::DefaultDataFile(temp.Path()); }
    // Goes past GameData straight to the file, so that a test sees what was written and not what
    // the registry remembers. A failed read is reported but does not stop the test.
    game::DataSave ReadFile(const std::string& secret = SECRET) {
        game::DataSave save;
        EXPECT_TRUE(Persister::LoadFromFile(save, DataFile(), secret, TestKeys()).IsOk());
        return save;
    }

    TemporaryDirectory temp;
    FakeKeyValueStore preferences;
    CoinsPart part;

private:
    // This initializer runs before SetUp and silences the echo; TearDown passes the value it
    // returned back to SetEcho.
    bool _echo = support::PlatformLog::SetEcho(false);
};

TEST_F(GameDataTest, ConstructionSetsTheFileAndVersionAndDefaultRecords) {
    const GameData data = MakeRegistry();
    EXPECT_EQ(data.DATA_FILE, temp / "kek");
    EXPECT_EQ(data.CLIENT_VERSION, "client-1");
    EXPECT_EQ(data.EXT_ID(), "");
    EXPECT_EQ(data.PLAYER_ID(), 0u);
    EXPECT_FALSE(data.IsAttachedToServer());
    EXPECT_FALSE(data.IsRemoteStateSynced());
    // Nothing forbids saving here, but with no part registered there is nothing to save.
    EXPECT_FALSE(data.CanSave());
    EXPECT_TRUE(temp.Names().empty());
}

TEST_F(GameDataTest, WithoutPartsSaveLocalWritesNothing) {
    GameData data = MakeRegistry();
    // Having nothing to write counts as success with 0 bytes, not as an error.
    EXPECT_EQ(data.SaveLocal().ToString(), "OK, 0 bytes");
    EXPECT_TRUE(temp.Names().empty());
}

TEST_F(GameDataTest, ProhibitionsNestAndNeverGoBelowNone) {
    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(part);
    EXPECT_TRUE(data.CanSave());
    data.ForbidSaves();
    data.ForbidSaves();
    // Two prohibitions less one leaves one, so saving stays forbidden.
    data.AllowSaves();
    EXPECT_FALSE(data.CanSave());
    EXPECT_EQ(data.SaveLocal().ToString(), "OK, 0 bytes");
    EXPECT_TRUE(temp.Names().empty());
    data.AllowSaves();
    data.AllowSaves();  // already none: stays none
    EXPECT_TRUE(data.CanSave());
    // If the extra AllowSaves had taken the count to -1, this call would only bring it back to 0
    // and saving would wrongly be allowed.
    data.ForbidSaves();
    EXPECT_FALSE(data.CanSave()) << "one ForbidSaves after an extra AllowSaves still forbids";
    data.ForbidSaves();
    // Drops both outstanding prohibitions at once, where AllowSaves would take back one.
    data.ResetForbidSaves();
    EXPECT_TRUE(data.CanSave());
}

TEST_F(GameDataTest, WithoutASaveFileANewStateIsHandedOut) {
    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(part);
    // A value that the new state must overwrite: Load gets an empty name and sets the coins to 0.
    part.coins = 99;
    const LoadOrCreateResult result = data.TryLoadOrCreateNew();
    EXPECT_EQ(result.Status, LoadOrCreateStatus::NEW);
    EXPECT_EQ(result.PersistError.ToString(), "NO_FILE(" + temp / "kek" + ")");
    EXPECT_EQ(part.loads, 1);
    EXPECT_EQ(part.coins, 0);
    EXPECT_EQ(part.loadedItems, 0u);
    // The two are clones, so it is the objects that differ and not their contents. Were they one
    // object, a change to the local game would also change the remote one.
    EXPECT_NE(data.LastSave().local, data.LastSave().remote) << "the remote game is a separate clone";
    // A new state exists in memory only, until the first save.
    EXPECT_TRUE(temp.Names().empty());
}

TEST_F(GameDataTest, ASavedStateLoadsInASecondRegistry) {
    {
        GameData first = MakeRegistry();
        first.RegisterPersistentStructure(part);
        first.TryLoadOrCreateNew();
        part.coins = 250;
        const PersistError saved = first.SaveLocal();
        ASSERT_TRUE(saved.IsOk()) << saved;
    }
    // Starts with zero coins, so the 250 can only have come from the file.
    CoinsPart other;
    GameData second = MakeRegistry();
    second.RegisterPersistentStructure(other);
    const LoadOrCreateResult result = second.TryLoadOrCreateNew();
    EXPECT_EQ(result.Status, LoadOrCreateStatus::LOAD);
    EXPECT_TRUE(result.PersistError.IsOk()) << result.PersistError;
    EXPECT_EQ(other.coins, 250);
    EXPECT_EQ(other.loadedItems, 1u);
}

TEST_F(GameDataTest, PartsLoadAndSaveInRegistrationOrder) {
    std::vector<std::string> calls;
    // Each Save records how many items it found and then adds one. The counts 0, 1, 2 thus show
    // both the order of the calls and that the parts fill one and the same game in turn.
    struct Recorder final : IPersistent {
        std::vector<std::string>& calls;
        std::string name;
        Recorder(std::vector<std::string>& c, std::string n) : calls(c), name(std::move(n)) {}
        void Load(const game::DataGame&) override { calls.push_back("load " + name); }
        void Save(game::DataGame& data) override {
            calls.push_back("save " + name + " after " + std::to_string(data.items.size()));
            data.items.emplace_back();
        }
    };
    Recorder a(calls, "a"), b(calls, "b"), c(calls, "c");
    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(a);
    // Parts registered as a group come after those registered before, in the order of the array.
    IPersistent* rest[] = {&b, &c};
    data.RegisterPersistentStructures(rest);
    data.TryLoadOrCreateNew();
    ASSERT_TRUE(data.SaveLocal().IsOk());
    EXPECT_EQ(calls, (std::vector<std::string>{"load a", "load b", "load c", "save a after 0",
                                               "save b after 1", "save c after 2"}));
    IPersistent* withNull[] = {&a, nullptr};
    EXPECT_THROW(data.RegisterPersistentStructures(withNull), std::invalid_argument);
}

// CoinsPart writes neither ext_id nor player.id, so both have to be carried over from the loaded
// game by the registry. Otherwise the first save after a start would detach the player from the
// server.
TEST_F(GameDataTest, SaveLocalKeepsTheLoadedIdentityAndTheRemoteGame) {
    game::DataSave stored;
    stored.local->ext_id = "ext-1";
    stored.local->player.id = 42;
    stored.local->player.name = "5";
    stored.remote->ext_id = "remote-ext";
    ASSERT_TRUE(Persister::SaveToFile(stored, DataFile(), SECRET, TestKeys()).IsOk());

    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(part);
    ASSERT_EQ(data.TryLoadOrCreateNew().Status, LoadOrCreateStatus::LOAD);
    EXPECT_EQ(part.coins, 5);
    EXPECT_EQ(data.EXT_ID(), "ext-1");
    EXPECT_EQ(data.PLAYER_ID(), 42u);
    EXPECT_TRUE(data.IsAttachedToServer());
    EXPECT_TRUE(data.IsRemoteStateSynced());
    part.coins = 6;
    ASSERT_TRUE(data.SaveLocal().IsOk());

    const game::DataSave written = ReadFile();
    EXPECT_EQ(written.local->ext_id, "ext-1");
    EXPECT_EQ(written.local->player.id, 42u);
    EXPECT_EQ(written.local->player.name, "6");
    // Saving the local game must write the remote one back as it was loaded.
    EXPECT_EQ(written.remote->ext_id, "remote-ext");
}

TEST_F(GameDataTest, AFailedSaveLeavesTheLastSaveAsItWas) {
    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(part);
    data.TryLoadOrCreateNew();
    part.coins = 1;
    ASSERT_TRUE(data.SaveLocal().IsOk());
    // Keeps hold of the game of the good save, to compare with after the failed one.
    const auto before = data.LastSave().local;
    // A non-empty directory at the save path: the replacement fails.
    support::FileSystem::Delete(DataFile());
    // The child makes the directory non-empty; an empty one might be replaced by a rename on some
    // platforms.
    support::FileSystem::CreateDirectories(DataFile() + "/blocker");
    part.coins = 2;
    const PersistError result = data.SaveLocal();
    EXPECT_EQ(result.Code, PersistCode::IO_ERR) << result;
    EXPECT_EQ(data.LastSave().local, before);
    // The part already holds 2, but the last save may change only once the file is written.
    EXPECT_EQ(data.LastSave().local->player.name, "1");
}

// Unlike TryLoadOrCreateNew, Load hands out no new state when it fails: the part's Load is not
// called, and a damaged file stays in place.
TEST_F(GameDataTest, LoadChangesNothingUnlessTheFileReads) {
    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(part);
    EXPECT_EQ(data.Load().Code, PersistCode::NO_FILE);
    EXPECT_EQ(part.loads, 0);
    WriteText(DataFile(), std::string(32, 'x'));
    EXPECT_EQ(data.Load().Code, PersistCode::DATA_ERR);
    EXPECT_EQ(part.loads, 0);
    EXPECT_EQ(ReadText(DataFile()), std::string(32, 'x')) << "Load never moves the file";
}

TEST_F(GameDataTest, TheSecretIsTheDeviceIdReversedAndNeverLogged) {
    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(part);
    data.TryLoadOrCreateNew();
    ASSERT_TRUE(data.SaveLocal().IsOk());
    data.RememberSuccessfulSave();
    // Puts the diagnostics into the log first, so that the search below covers the text most
    // likely to mention the device.
    support::Log::Info(data.CollectSaveDiagnostics(data.Load()).ToString());

    game::DataSave save;
    EXPECT_TRUE(Persister::LoadFromFile(save, DataFile(), SECRET, TestKeys()).IsOk());
    // The id as it stands must fail to open the file; this proves that the reversed form is the
    // one in use.
    EXPECT_EQ(Persister::LoadFromFile(save, DataFile(), DEVICE_ID, TestKeys()).Code, PersistCode::DATA_ERR);
    const std::string& history = support::Log::GetHistory();
    EXPECT_EQ(history.find(SECRET), std::string::npos) << history;
    EXPECT_EQ(history.find(DEVICE_ID), std::string::npos) << history;
    // The preferences are stored too, so they may hold the fingerprint of the device but neither
    // the id nor the secret.
    for (const auto& [key, value] : preferences.values) {
        EXPECT_EQ(value.find(DEVICE_ID), std::string::npos) << key;
        EXPECT_EQ(value.find(SECRET), std::string::npos) << key;
    }
}

TEST_F(GameDataTest, TheSecretReversesANonAsciiDeviceIdByCharacter) {
    // "ä-北-😀": characters of two, three and four bytes, which must keep their own byte order.
    GameData data = MakeRegistry("\xC3\xA4-\xE5\x8C\x97-\xF0\x9F\x98\x80");
    data.RegisterPersistentStructure(part);
    data.TryLoadOrCreateNew();
    ASSERT_TRUE(data.SaveLocal().IsOk());
    game::DataSave save;
    // The characters change places while the bytes within each keep their order: C3 A4 moves to
    // the end as C3 A4. Reversing byte by byte would give A4 C3, which is not valid UTF-8, and
    // existing files would no longer open if the rule changed.
    EXPECT_TRUE(
        Persister::LoadFromFile(save, DataFile(), "\xF0\x9F\x98\x80-\xE5\x8C\x97-\xC3\xA4", TestKeys())
            .IsOk());
}

TEST_F(GameDataTest, AnEmptyDeviceIdGivesNoSecret) {
    GameData data = MakeRegistry("");
    data.RegisterPersistentStructure(part);
    // The missing file is reported first; the lack of a secret shows only when saving.
    EXPECT_EQ(data.TryLoadOrCreateNew().PersistError.Code, PersistCode::NO_FILE);
    EXPECT_EQ(data.SaveLocal().ToString(), "NO_SECRET(secret is empty)");
}

TEST_F(GameDataTest, AnUnreadableSaveFileIsKeptAsideNeverOverAnEarlierOne) {
    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(part);
    // The second round finds the file kept by the first, and must choose another name for its own.
    for (const std::string& content : {std::string(32, 'a'), std::string(17, 'b')}) {
        WriteText(DataFile(), content);
        const LoadOrCreateResult result = data.TryLoadOrCreateNew();
        EXPECT_EQ(result.Status, LoadOrCreateStatus::NEW);
        // The path is free again, so the next save cannot overwrite the damaged data.
        EXPECT_FALSE(support::FileSystem::Exists(DataFile()));
    }
    const std::vector<std::string> names = temp.Names();
    ASSERT_EQ(names.size(), 2u);
    std::vector<std::string> contents;
    for (const std::string& name : names) {
        EXPECT_TRUE(name.starts_with("kek.unreadable-")) << name;
        contents.push_back(ReadText(temp / name));
    }
    // The names need not sort in the order the files were set aside, so the contents are compared
    // in sorted order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{std::string(32, 'a'), std::string(17, 'b')}));
    EXPECT_NE(
        support::Log::GetHistory().find("Unreadable save file " + DataFile() + " kept as " + temp / names[0]),
        std::string::npos)
        << support::Log::GetHistory();

    part.coins = 3;
    ASSERT_TRUE(data.SaveLocal().IsOk());
    // Two kept files and the new save.
    EXPECT_EQ(temp.Names().size(), 3u) << "saving leaves the kept files alone";
}

TEST_F(GameDataTest, ResetProgressWithoutIdentityForgetsTheLastSave) {
    game::DataSave stored;
    stored.local->ext_id = "ext-9";
    stored.local->player.id = 9;
    stored.remote->ext_id = "remote-9";
    ASSERT_TRUE(Persister::SaveToFile(stored, DataFile(), SECRET, TestKeys()).IsOk());
    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(part);
    data.TryLoadOrCreateNew();
    data.RememberSuccessfulSave();
    // A key that the registry does not own, to show that the reset removes its own keys and does
    // not clear the whole store.
    preferences.SetString("unrelated", "kept");
    // Still in force during the reset, which has to write its file all the same.
    data.ForbidSaves();

    EXPECT_TRUE(data.ResetProgress(false).IsOk()) << "written whatever CanSave says";
    EXPECT_EQ(preferences.values, (std::map<std::string, std::string>{{"unrelated", "kept"}}));
    EXPECT_EQ(data.EXT_ID(), "");
    EXPECT_EQ(data.PLAYER_ID(), 0u);
    const game::DataSave written = ReadFile();
    EXPECT_EQ(written.local->ext_id, "");
    // The remote game is replaced as well; a leftover id there would tie the fresh progress to the
    // old account.
    EXPECT_EQ(written.remote->ext_id, "");
    // Lifts the prohibition made above, so that the missing parts are the only reason left for
    // CanSave to be false.
    data.ResetForbidSaves();
    EXPECT_FALSE(data.CanSave()) << "every part was unregistered";
}

TEST_F(GameDataTest, ResetProgressWithIdentityKeepsExtIdAndPlayerId) {
    game::DataSave stored;
    stored.local->ext_id = "ext-9";
    stored.local->player.id = 9;
    stored.local->player.name = "40";
    ASSERT_TRUE(Persister::SaveToFile(stored, DataFile(), SECRET, TestKeys()).IsOk());
    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(part);
    data.TryLoadOrCreateNew();
    data.RememberSuccessfulSave();

    EXPECT_TRUE(data.ResetProgress(true).IsOk());
    EXPECT_EQ(data.EXT_ID(), "ext-9");
    EXPECT_EQ(data.PLAYER_ID(), 9u);
    // The record of the last successful save stays: its version, device, ext id and file, one key
    // each.
    EXPECT_EQ(preferences.values.size(), 4u);
    const game::DataSave written = ReadFile();
    EXPECT_EQ(written.local->ext_id, "ext-9");
    EXPECT_EQ(written.local->player.id, 9u);
    // The name held the 40 coins. It is progress and not identity, so it is emptied while both ids
    // stay.
    EXPECT_EQ(written.local->player.name, "");
}

TEST_F(GameDataTest, RemembersTheLastSuccessfulSave) {
    game::DataSave stored;
    stored.local->ext_id = "ext-5";
    ASSERT_TRUE(Persister::SaveToFile(stored, DataFile(), SECRET, TestKeys()).IsOk());
    GameData data = MakeRegistry();
    data.TryLoadOrCreateNew();
    // Loading alone does not count as a successful save; the ext id is stored only by the next
    // call.
    EXPECT_EQ(data.GetLastSuccessfulSaveExtId(), "");
    data.RememberSuccessfulSave();
    // Comparing the whole map also catches a key too many. The device appears as its fingerprint,
    // not as the id.
    EXPECT_EQ(preferences.values, (std::map<std::string, std::string>{
                                      {"last_save_app_version", "0.01.0"},
                                      {"last_save_device_id", DeviceFingerprint(DEVICE_ID)},
                                      {"last_save_ext_id", "ext-5"},
                                      {"last_save_file", DataFile()},
                                  }));
    EXPECT_EQ(data.GetLastSuccessfulSaveExtId(), "ext-5");
    data.ResetLastSuccessfulSave();
    EXPECT_TRUE(preferences.values.empty());
}

TEST_F(GameDataTest, DiagnosticsReportTheRememberedSaveAndTheDirectory) {
    GameData data = MakeRegistry();
    data.RegisterPersistentStructure(part);
    data.TryLoadOrCreateNew();
    // Kept because its text becomes the persist.error part of the diagnostics.
    const PersistError saved = data.SaveLocal();
    data.RememberSuccessfulSave();
    const SaveDiagnostics diagnostics = data.CollectSaveDiagnostics(saved);
    EXPECT_EQ(diagnostics.SaveDir, temp.Path());
    EXPECT_TRUE(diagnostics.IsDirWritable);
    EXPECT_TRUE(diagnostics.IsOk());
    const std::string fingerprint = DeviceFingerprint(DEVICE_ID);
    // The fingerprint stands there twice, for the remembered device and the present one. They are
    // equal here because both come from the same registry.
    EXPECT_EQ(diagnostics.ToString(), "last version: 0.01.0, file: " + DataFile() +
                                          ", exists: True, dir writable: True, last file: " + DataFile() +
                                          ", persist.error: " + saved.ToString() +
                                          ", device ids: " + fingerprint + " vs " + fingerprint + ".");
    // Testing whether the directory is writable makes a file in it, which must be gone afterwards.
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"kek"}) << "the writability probe is removed";
}

// A missing directory and a plain file both give false, and the final listing shows that the check
// neither creates the directory nor leaves a file behind.
TEST(GameDataStatic, IsDirectoryWritableOnlyWhereAFileCanBeMade) {
    TemporaryDirectory temp;
    WriteText(temp / "file", "");
    EXPECT_TRUE(GameData::IsDirectoryWritable(temp.Path()));
    EXPECT_FALSE(GameData::IsDirectoryWritable(temp / "missing"));
    EXPECT_FALSE(GameData::IsDirectoryWritable(temp / "file"));
    EXPECT_EQ(temp.Names(), std::vector<std::string>{"file"});
    EXPECT_EQ(GameData::DefaultDataFile("/data/driftwood"), "/data/driftwood/kek");
}

}  // namespace
}  // namespace metagen
