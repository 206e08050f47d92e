/*
 * Checks the MessagePack form of the records: their exact bytes, round trips, damaged input,
 * cloning, and the lookup of record classes by id. Write syncs a record into a memory stream, and
 * ReadSafe syncs bytes into an existing record and gives back an error code. Whole records are
 * compared through ToJson, which shows differences in their fields as text. The AutogenBundle
 * tests cover the factory that ReadSafe hands to the read context.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "metagen/hash/Hash.h"
#include "metagen/meta/game/AutogenBundle.h"
#include "metagen/meta/game/ConfBase.h"
#include "metagen/meta/game/ConfNews.h"
#include "metagen/meta/game/ConfNewsItem.h"
#include "metagen/meta/game/ConfVec3.h"
#include "metagen/meta/game/DataGame.h"
#include "metagen/meta/game/DataSave.h"
#include "metagen/meta/io/MsgPackDataReader.h"
#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/meta/json/RecordJson.h"
#include "metagen/meta/sync/Meta.h"
#include "metagen/msgpack/FormatError.h"
#include "metagen/msgpack/TestBytes.h"
#include "support/io/MemoryStream.h"

using namespace game;
using metagen::Meta;
using metagen::MetaIoError;
using metagen::MetaSyncContext;
using namespace testing_bytes;

namespace {

// The record is not const because the same sync serves reading and writing. A new stream per call
// means the bytes belong to this record alone.
template <class T>
Bytes Write(T& record) {
    support::MemoryStream stream;
    metagen::MsgPackDataWriter writer(stream);
    Meta::Sync(MetaSyncContext::NewForWrite(writer), record);
    return stream.ToVector();
}

// Fills the record in place. If position is given, it receives the stream offset where reading
// ended, also when the result is an error.
template <class T>
MetaIoError ReadSafe(const Bytes& bytes, T& record, std::int64_t* position = nullptr) {
    support::MemoryStream stream(bytes);
    metagen::MsgPackDataReader reader(stream);
    const MetaIoError result =
        Meta::SyncSafe(MetaSyncContext::NewForRead(AutogenBundle::createById, reader), record);
    if (position) *position = stream.Position();
    return result;
}

// Picks values that need different encodings: the id 300 does not fit in one byte, and the
// proto_ids are 0, 1000 and 2000.
DataSave FilledSave() {
    DataSave save;
    save.local->ext_id = "local-7";
    save.local->player.id = 300;
    save.local->player.name = "P\xC3\xA9";
    for (int i = 0; i < 3; ++i) {
        DataItem item;
        item.id = static_cast<std::uint32_t>(i + 1);
        item.proto_id = 1000u * static_cast<std::uint32_t>(i);
        // Gives -40000, -39999 and -39998, all below -32768, so they take the 32-bit signed form.
        item.amount = i - 40000;
        save.local->items.push_back(item);
    }
    // 40 bytes exceed the 31 that a one-byte raw header can announce, so a longer header is used.
    save.remote->ext_id = std::string(40, 'r');
    return save;
}

}  // namespace

TEST(Records, FreshSaveIsThirteenBytes) {
    DataSave save;
    // 92 opens the save with two fields. Both games are 93 A0 92 00 A0 90: three fields, an empty
    // ext_id, a player with id 0 and an empty name, and an empty list. That makes 1 + 6 + 6 = 13
    // bytes.
    EXPECT_EQ(Hex(Write(save)), "92 93 A0 92 00 A0 90 93 A0 92 00 A0 90");
}

TEST(Records, ItemAmountIsSignedAndIdsUnsigned) {
    DataItem item;
    item.amount = -1;
    EXPECT_EQ(Hex(Write(item)), "93 00 00 FF");
    item = DataItem{};
    item.id = 200;
    // 200 is past the fixnum limit of 127, so the unsigned id takes CC and one byte.
    EXPECT_EQ(Hex(Write(item)), "93 CC C8 00 00");
    item = DataItem{};
    item.amount = 200;
    // The same 200 in the signed field takes D1 and two bytes, because a signed byte ends at 127.
    EXPECT_EQ(Hex(Write(item)), "93 00 00 D1 00 C8");
}

TEST(Records, DerivedRecordHoldsBaseFieldsFirstInOneArray) {
    ConfNews news;
    news.id = 7;
    news.items.push_back(std::make_shared<ConfNewsItem>());
    // 93 counts id, strid and items together, with no nested array for the base. 91 is the list of
    // one item and 98 its eight fields.
    EXPECT_EQ(Hex(Write(news)), "93 07 A0 91 98 00 C2 A0 A0 A0 00 00 A0");
}

TEST(Records, ConfigurationRecordsRoundTrip) {
    ConfNews news;
    news.id = 11;
    news.strid = "@news/main";
    auto item = std::make_shared<ConfNewsItem>();
    item->id = 2;
    item->is_fake = true;
    item->title = "T";
    item->text = std::string(100, 't');
    item->signature = "s";
    item->start_stamp = 1700000000;
    item->end_stamp = 0xFFFFFFFF;
    item->version = "1.2";
    news.items.push_back(item);
    ConfNews back;
    ASSERT_EQ(ReadSafe(Write(news), back), MetaIoError::NONE);
    EXPECT_EQ(metagen::ToJson(back), metagen::ToJson(news));
    // The list holds pointers, so reading must make its own item instead of sharing the one that
    // was written.
    EXPECT_NE(back.items[0], news.items[0]);

    ConfVec3 vector;
    vector.x = 1.5f;
    vector.y = -0.0f;
    vector.z = 3e38f;
    ConfVec3 vectorBack;
    ASSERT_EQ(ReadSafe(Write(vector), vectorBack), MetaIoError::NONE);
    EXPECT_EQ(vectorBack.x, 1.5f);
    // -0.0f compares equal to 0.0f, so the sign has to be checked separately.
    EXPECT_TRUE(std::signbit(vectorBack.y));
    EXPECT_EQ(vectorBack.z, 3e38f);
}

TEST(Records, SaveRoundTripsAndStopsAfterItsDocument) {
    DataSave save = FilledSave();
    Bytes bytes = Write(save);
    const auto length = static_cast<std::int64_t>(bytes.size());
    bytes.insert(bytes.end(), 3, 0x00);  // the cipher's zero padding
    DataSave back;
    std::int64_t position = 0;
    ASSERT_EQ(ReadSafe(bytes, back, &position), MetaIoError::NONE);
    // A zero byte is itself a valid MessagePack integer, so reading on into the padding need not
    // fail. The position shows that the reader stopped in time.
    EXPECT_EQ(position, length);
    EXPECT_EQ(metagen::ToJson(back), metagen::ToJson(save));
}

TEST(Records, FieldCountsMatchTheDeclarations) {
    struct Case {
        const metagen::IMetaStruct& record;
        std::int32_t count;
    };
    // The references bind to temporaries, which brace initialisation of an aggregate keeps alive
    // as long as the array. Giving Case a constructor would end that and leave them dangling.
    // ConfNews counts its two base fields and its own list, hence 3.
    const Case cases[] = {
        {ConfBase{}, 2}, {ConfNews{}, 3},   {ConfNewsItem{}, 8}, {ConfVec3{}, 3},
        {DataGame{}, 3}, {DataPlayer{}, 2}, {DataItem{}, 3},     {DataSave{}, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record.getFieldsCount(), c.count);
        EXPECT_EQ(c.record.getWritableFieldsCount(), c.count);
    }
}

TEST(Records, ClassIdsAreThe28BitIdsOfTheTypeNames) {
    EXPECT_EQ(ConfBase::STATIC_CLASS_ID, metagen::Hash::CRC28("ConfBase"));
    EXPECT_EQ(ConfNews::STATIC_CLASS_ID, metagen::Hash::CRC28("ConfNews"));
    EXPECT_EQ(ConfNewsItem::STATIC_CLASS_ID, metagen::Hash::CRC28("ConfNewsItem"));
    EXPECT_EQ(ConfVec3::STATIC_CLASS_ID, metagen::Hash::CRC28("ConfVec3"));
    EXPECT_EQ(DataGame::STATIC_CLASS_ID, metagen::Hash::CRC28("DataGame"));
    // The lines above compare against the same hash function; this fixed number also catches a
    // change in the function itself.
    EXPECT_EQ(ConfVec3::STATIC_CLASS_ID, 171493995u);
}

TEST(AutogenBundle, MakesExactlyTheFiveRecordClassesById) {
    EXPECT_EQ(AutogenBundle::createById(0), nullptr);
    EXPECT_EQ(AutogenBundle::id2type(0), nullptr);
    // DataItem is a record too, but not one the bundle can make, so its id gives null just like an
    // unknown one.
    EXPECT_EQ(AutogenBundle::createById(metagen::Hash::CRC28("DataItem")), nullptr);

    // The cast gives null for an object of another class, so the assertion below covers both a
    // missing and a wrong object.
    const auto vector = std::dynamic_pointer_cast<ConfVec3>(AutogenBundle::createById(171493995));
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->x, 0.0f);
    EXPECT_EQ(vector->y, 0.0f);
    EXPECT_EQ(vector->z, 0.0f);

    EXPECT_NE(std::dynamic_pointer_cast<DataGame>(AutogenBundle::createById(59245739)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ConfNews>(AutogenBundle::createById(132588510)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ConfNewsItem>(AutogenBundle::createById(217205947)), nullptr);
    const auto base = AutogenBundle::createById(176178415);
    EXPECT_NE(std::dynamic_pointer_cast<ConfBase>(base), nullptr);
    // The id of the base must give a plain ConfBase, not a class derived from it.
    EXPECT_EQ(std::dynamic_pointer_cast<ConfNews>(base), nullptr);

    ASSERT_EQ(AutogenBundle::types().size(), 5u);
    for (const metagen::RecordType* type : AutogenBundle::types()) {
        EXPECT_EQ(type->classId, metagen::Hash::CRC28(type->name));
        // Compares pointers: looking up an id must lead to the very same type object that the list
        // holds.
        EXPECT_EQ(AutogenBundle::id2type(type->classId), type);
    }
}

TEST(AutogenBundle, TypesKnowWhatTheyDeriveFrom) {
    const auto& news = AutogenBundle::typeOf<ConfNews>();
    EXPECT_EQ(news.name, "ConfNews");
    EXPECT_TRUE(news.DerivesFrom(AutogenBundle::typeOf<ConfBase>()));
    // A type counts as deriving from itself, while the base does not derive from its child.
    EXPECT_TRUE(news.DerivesFrom(news));
    EXPECT_FALSE(AutogenBundle::typeOf<ConfBase>().DerivesFrom(news));
    EXPECT_FALSE(AutogenBundle::typeOf<ConfVec3>().DerivesFrom(AutogenBundle::typeOf<ConfBase>()));
}

TEST(Records, GameWithTooFewFieldsIsDataMissingAndExtraFieldsAreIgnored) {
    DataGame game;
    // The array announces two fields, ext_id and player, so items is absent and the read fails
    // although these bytes are well formed.
    EXPECT_EQ(ReadSafe(B({0x92, 0xA0, 0x92, 0x00, 0xA0}), game), MetaIoError::DATA_MISSING);
    std::int64_t position = 0;
    // 94 announces four fields: ext_id "e", player 5 with an empty name, one item 1, 2, 3, and an
    // unknown text "new". The text must be skipped, not left in the stream, so the position is 15,
    // the full length.
    ASSERT_EQ(
        ReadSafe(B({0x94, 0xA1, 'e', 0x92, 0x05, 0xA0, 0x91, 0x93, 0x01, 0x02, 0x03, 0xA3, 'n', 'e', 'w'}),
                 game, &position),
        MetaIoError::NONE);
    EXPECT_EQ(position, 15);
    EXPECT_EQ(game.ext_id, "e");
    EXPECT_EQ(game.player.id, 5u);
    ASSERT_EQ(game.items.size(), 1u);
    EXPECT_EQ(game.items[0].amount, 3);
}

TEST(Records, CloneOfAGameIsEqualWithASeparateItemList) {
    DataGame game;
    game.ext_id = "g";
    game.items.resize(2);
    game.items[0].id = 1;
    game.items[1].amount = -2;
    const std::shared_ptr<DataGame> copy = game.clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(metagen::ToJson(*copy), metagen::ToJson(game));
    // A list shared between the two would let this change reach the original.
    copy->items[0].id = 99;
    EXPECT_EQ(game.items[0].id, 1u);

    DataGame target;
    // Copying must replace these five items with the two of game.
    target.items.resize(5);
    target.copy(game);
    EXPECT_EQ(metagen::ToJson(target), metagen::ToJson(game));
    // copy accepts a record of another class at compile time and refuses it at run time.
    EXPECT_THROW(target.copy(ConfVec3{}), std::bad_cast);
}

TEST(Records, EveryTruncatedSaveFailsWithItsOneSpecificError) {
    // A cut where a value begins is FAIL_READ; a cut inside a header or payload is a format error,
    // which the safe sync reports as GENERIC.
    const Bytes bytes = Write(*std::make_unique<DataSave>(FilledSave()));
    // Marks the offsets where a value begins, found by walking the intact bytes with the plain
    // reader.
    std::vector<bool> startsValue(bytes.size() + 1, false);
    {
        support::MemoryStream stream(bytes);
        metagen::MsgPack::MsgPackReader reader(stream);
        for (std::int64_t at = 0; at < static_cast<std::int64_t>(bytes.size()); at = stream.Position()) {
            startsValue[static_cast<std::size_t>(at)] = true;
            ASSERT_TRUE(reader.Read());
            // Read stops after a raw's header. Without the skip, its text bytes would be taken for
            // values and marked.
            if (reader.IsRaw()) reader.SkipRaw();
        }
    }
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        DataSave back;
        // The save starts 92 93 A7 and then "local-7". A cut at 2 falls before the A7 header and
        // gives FAIL_READ; a cut at 3 leaves that header without its text and gives GENERIC.
        const MetaIoError expected = startsValue[cut] ? MetaIoError::FAIL_READ : MetaIoError::GENERIC;
        EXPECT_EQ(ReadSafe(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)), back), expected)
            << "cut at " << cut << " of " << Hex(bytes);
    }
}

TEST(Records, AHugeDeclaredItemCountOnAShortStreamFailsCleanly) {
    // local.items announces 2^31-1 items and the stream ends: no gigabytes are set aside.
    DataSave save;
    // DD 7F FF FF FF is the item count. One whole item follows, and the stream ends where the
    // second would begin.
    EXPECT_EQ(ReadSafe(B({0x92, 0x93, 0xA0, 0x92, 0x00, 0xA0, 0xDD, 0x7F, 0xFF, 0xFF, 0xFF, 0x93, 0x01, 0x02,
                          0x03}),
                       save),
              MetaIoError::FAIL_READ);
    // The announced count must not decide how much memory is reserved.
    EXPECT_LE(save.local->items.capacity(), Meta::RESERVE_LIMIT);
}
