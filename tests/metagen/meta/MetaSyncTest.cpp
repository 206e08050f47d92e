/*
 * Exercises the sync of records with MessagePack bytes in both directions, using small test
 * records and a whole game save. The helpers put a writer or reader over a memory stream and hand
 * a context to Meta: Sync reports trouble by throwing MetaException, SyncSafe by returning a code
 * and logging the text with the field path. Expected bytes are spelled out in hex, so a change of
 * the format shows up at once. The log callbacks are shared static state, and a test that replaces
 * them must put them back before it ends.
 */
#include "metagen/meta/sync/Meta.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestRecords.h"
#include "metagen/meta/game/DataSave.h"
#include "metagen/meta/io/MsgPackDataReader.h"
#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/msgpack/TestBytes.h"
#include "support/io/MemoryStream.h"

using namespace metagen;
using namespace test_records;
using namespace testing_bytes;

namespace {

// Captures the framework's log callbacks for one test.
struct LogCapture {
    // The callbacks hold this object's address, so it must not be copied or moved. One capture at
    // a time can be active, as a second would take over the same static callbacks.
    LogCapture() {
        Meta::LogWarn = [this](const std::string& text) { warnings.push_back(text); };
        Meta::LogError = [this](const std::string& text) { errors.push_back(text); };
    }
    // Restoring here also covers a test left early by an ASSERT or an exception, which would
    // otherwise leave callbacks pointing at a dead object.
    ~LogCapture() { Meta::ResetLog(); }
    std::vector<std::string> warnings, errors;
};

// The record is a non-const reference because the same Sync call also serves reading, where it
// changes the record.
template <class T>
Bytes Write(T& record, MetaSyncContextOpts opts = MetaSyncContextOpts::NONE) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    Meta::Sync(MetaSyncContext::NewForWrite(writer, opts), record);
    return stream.ToVector();
}

template <class T>
MetaIoError WriteSafe(T& record, MetaSyncContextOpts opts = MetaSyncContextOpts::NONE) {
    support::MemoryStream stream;
    MsgPackDataWriter writer(stream);
    return Meta::SyncSafe(MetaSyncContext::NewForWrite(writer, opts), record);
}

// Reads `record` from bytes; answers the stream position after it.
template <class T>
std::int64_t Read(const Bytes& bytes, T& record) {
    support::MemoryStream stream(bytes);
    MsgPackDataReader reader(stream);
    // ReadPathsTest passes a create-by-id function as the first argument; the records read here
    // get by with null.
    Meta::Sync(MetaSyncContext::NewForRead(nullptr, reader), record);
    return stream.Position();
}

template <class T>
MetaIoError ReadSafe(const Bytes& bytes, T& record) {
    support::MemoryStream stream(bytes);
    MsgPackDataReader reader(stream);
    return Meta::SyncSafe(MetaSyncContext::NewForRead(nullptr, reader), record);
}

// An IDataWriter that is not a MsgPackDataWriter, so that the sync writes through the interface;
// it hands every call on to one.
class ForwardingWriter final : public IDataWriter {
public:
    explicit ForwardingWriter(support::Stream& stream) : _writer(stream) {}
    MetaIoError WriteI32(std::int32_t value) override { return _writer.WriteI32(value); }
    MetaIoError WriteU32(std::uint32_t value) override { return _writer.WriteU32(value); }
    MetaIoError WriteFloat(float value) override { return _writer.WriteFloat(value); }
    MetaIoError WriteBool(bool value) override { return _writer.WriteBool(value); }
    MetaIoError WriteString(std::string_view value) override { return _writer.WriteString(value); }
    MetaIoError BeginContainer(std::int32_t len) override { return _writer.BeginContainer(len); }
    MetaIoError EndContainer() override { return _writer.EndContainer(); }

private:
    // Holds the count of open arrays, so a ForwardingWriter has room for one outermost value, just
    // like the writer it wraps.
    MsgPackDataWriter _writer;
};

}  // namespace

TEST(MetaSync, RecordIsOneArrayOfItsFieldsInOrder) {
    NumberAndText record;
    record.number = 5;
    record.text = "a";
    // 92 opens an array of two, 05 is the number itself and A1 61 a text of one byte.
    EXPECT_EQ(Hex(Write(record)), "92 05 A1 61");

    NumberAndText back;
    EXPECT_EQ(Read(B({0x92, 0x05, 0xA1, 0x61}), back), 4);
    EXPECT_EQ(back.number, 5u);
    EXPECT_EQ(back.text, "a");
}

TEST(MetaSync, EmptyListWritesAnEmptyArrayAndReadingOneEmptiesTheList) {
    std::vector<NumberAndText> list;
    EXPECT_EQ(Hex(Write(list)), "90");
    list.resize(3);
    Read(B({0x90}), list);
    EXPECT_TRUE(list.empty());
}

TEST(MetaSync, ListsOfRecordsRoundTrip) {
    std::vector<NumberAndText> list(2);
    list[0].number = 1;
    list[1].text = "bc";
    const Bytes bytes = Write(list);
    // The outer 92 is the list and each inner 92 a record; a default number is 00 and a default
    // text A0.
    EXPECT_EQ(Hex(bytes), "92 92 01 A0 92 00 A2 62 63");
    std::vector<NumberAndText> back;
    Read(bytes, back);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].number, 1u);
    EXPECT_EQ(back[1].text, "bc");
}

TEST(MetaSync, ReadingSkipsFieldsOfANewerWriter) {
    // [5, "a", [1, {}]] then 9: the third field and everything below it are skipped.
    const Bytes bytes = B({0x93, 0x05, 0xA1, 0x61, 0x92, 0x01, 0x80, 0x09});
    NumberAndText record;
    // The position stops at 7 of the 8 bytes: the unknown third field is consumed with its nested
    // array and map, and the 09 behind the record is left for the next read.
    EXPECT_EQ(Read(bytes, record), 7);
    EXPECT_EQ(record.number, 5u);
    EXPECT_EQ(record.text, "a");
}

TEST(MetaSync, AMissingFieldIsDataMissingUnlessOptional) {
    LogCapture log;
    NumberAndText record;
    try {
        // The array announces one item, so the number is read and the text is what is missing.
        Read(B({0x91, 0x05}), record);
        ADD_FAILURE();
    } catch (const MetaException& error) {
        EXPECT_EQ(error.err, MetaIoError::DATA_MISSING);
        EXPECT_STREQ(error.what(), "DATA_MISSING (NumberAndText.text)");
    }
    EXPECT_EQ(ReadSafe(B({0x91, 0x05}), record), MetaIoError::DATA_MISSING);
    // The numeric value is pinned as well as the name, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(ReadSafe(B({0x91, 0x05}), record)), 7);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(log.errors.back(), "DATA_MISSING (NumberAndText.text)");

    OptionalTail tail;
    tail.second = 42;
    // Absence costs the field the 42 it held before and gives a warning, while the sync as a whole
    // succeeds.
    Read(B({0x91, 0x05}), tail);
    EXPECT_EQ(tail.first, 5);
    EXPECT_EQ(tail.second, 0);  // its reset value
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Skipping optional field"});
}

TEST(MetaSync, OptionalRecordAndListKeepTheirContentWhenAbsent) {
    LogCapture log;
    // Bare numbers stand where a record and a list are expected, so both meet a wrong type rather
    // than a missing item. Each then gives two warnings: the type found and the part skipped.
    support::MemoryStream stream(B({0x05, 0x06}));
    MsgPackDataReader reader(stream);
    const auto ctx = MetaSyncContext::NewForRead(nullptr, reader);
    NumberAndText nested;
    nested.number = 9;
    Meta::Sync(ctx, nested, MetaSyncFieldOpts::SKIP_OPTIONAL);
    EXPECT_EQ(nested.number, 9u);
    std::vector<NumberAndText> list(1);
    Meta::Sync(ctx, list, MetaSyncFieldOpts::SKIP_OPTIONAL);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(log.warnings,
              (std::vector<std::string>{"Got type: PositiveFixNum", "Skipping optional struct field",
                                        "Got type: PositiveFixNum", "Skipping optional array field"}));

    // Inside a record that has run out of items, both are skipped the same way.
    OptionalParts parts;
    Read(B({0x91, 0x07}), parts);
    EXPECT_EQ(parts.head, 7u);
    // Four warnings came from above. Here the array is used up before either part, so there is no
    // type to report and each adds just one: 4 + 2 = 6.
    EXPECT_EQ(log.warnings.size(), 6u);
}

TEST(MetaSync, WritingFewerFieldsThanAnnouncedIsLeftSpace) {
    ShortWriter record;
    // The header has already promised more items than follow, which comes out when the array is
    // closed.
    EXPECT_EQ(WriteSafe(record), MetaIoError::HAS_LEFT_SPACE);
    EXPECT_EQ(static_cast<int>(WriteSafe(record)), 2);
}

TEST(MetaSync, ARecordThatReplacesItsSyncIsWrittenThroughIt) {
    LogCapture log;
    HoldsNumberOnly holder;
    // An empty list (90), then the shared record in its default form with both fields (92 00 A0).
    EXPECT_EQ(Hex(Write(holder)), "92 90 92 00 A0");

    // One element is enough to bring in the replaced sync, which writes fewer items than its
    // header announces; the error is how the test sees that it ran.
    holder.list.resize(1);
    EXPECT_EQ(WriteSafe(holder), MetaIoError::HAS_LEFT_SPACE);
    holder.list.clear();
    // A record class is written as what it is, not as what its pointer declares.
    holder.shared = std::make_shared<NumberOnly>();
    EXPECT_EQ(WriteSafe(holder), MetaIoError::HAS_LEFT_SPACE);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"HAS_LEFT_SPACE (HoldsNumberOnly.list[0])",
                                                    "HAS_LEFT_SPACE (HoldsNumberOnly.shared)"}));
}

TEST(MetaSync, AnyWriterGetsTheSameValuesAsTheMessagePackWriter) {
    game::DataSave save;
    save.local->ext_id = "ext";
    save.local->player.name = "P";
    // The values need different widths: 70000 does not fit 16 bits and -200 does not fit 8, while
    // numbers left at 0 take a single byte.
    save.local->items.resize(3);
    save.local->items[1].id = 70000;
    save.local->items[2].amount = -200;
    support::MemoryStream stream;
    ForwardingWriter writer(stream);
    Meta::Sync(MetaSyncContext::NewForWrite(writer), save);
    EXPECT_EQ(stream.ToVector(), Write(save));

    // A replaced sync must be honoured on the interface path too, so the same failing record goes
    // through the forwarding writer.
    LogCapture log;
    HoldsNumberOnly holder;
    holder.list.resize(1);
    support::MemoryStream other;
    ForwardingWriter forwarding(other);
    EXPECT_EQ(Meta::SyncSafe(MetaSyncContext::NewForWrite(forwarding), holder), MetaIoError::HAS_LEFT_SPACE);
}

TEST(MetaSync, EndOfStreamBeforeTheRecordIsFailRead) {
    NumberAndText record;
    // No byte at all is a failed read, unlike a record whose array ends early, which is
    // DATA_MISSING.
    EXPECT_EQ(ReadSafe({}, record), MetaIoError::FAIL_READ);
    EXPECT_EQ(static_cast<int>(ReadSafe({}, record)), 4);
}

TEST(MetaSync, MaskedFieldsAreAnnouncedOnlyUnderTheMask) {
    Masked record;
    record.kept = 3;
    record.hidden = 4;
    EXPECT_EQ(record.getFieldsCount(), 2);
    EXPECT_EQ(record.getWritableFieldsCount(), 1);
    // Without the mask the header announces both fields but just one is written, hence the left
    // space. With it the header says 1 and the bytes are 91 03.
    EXPECT_EQ(WriteSafe(record), MetaIoError::HAS_LEFT_SPACE);
    EXPECT_EQ(Hex(Write(record, MetaSyncContextOpts::USE_MASK)), "91 03");

    Masked back;
    back.hidden = 9;
    Read(B({0x91, 0x03}), back);
    EXPECT_EQ(back.kept, 3);
    // The masked field is not in the bytes, yet the read does not keep the old 9.
    EXPECT_EQ(back.hidden, 0);
}

TEST(MetaSync, ErrorsNameTheRecordAndFieldPathWhereTheyArose) {
    LogCapture log;
    game::DataSave save;
    save.local->items.resize(2);
    Bytes bytes = Write(save);
    // The last byte before the remote game is local.items[1].amount (0): make it nil.
    const std::size_t amount = bytes.size() - 7;
    // An empty remote game takes six bytes: its array header, an empty text, three for the player
    // (92 00 A0) and 90 for the list. So size - 7 is the byte just before it, and the assertion
    // catches a changed layout.
    ASSERT_EQ(bytes[amount], 0x00);
    bytes[amount] = 0xC0;
    game::DataSave back;
    try {
        Read(bytes, back);
        ADD_FAILURE();
    } catch (const MetaException& error) {
        EXPECT_EQ(error.err, MetaIoError::TYPE_DONT_MATCH);
        EXPECT_STREQ(error.what(), "TYPE_DONT_MATCH (DataSave.local.items[1].amount)");
    }
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Got type: Nil"});
}

TEST(MetaSync, AnAbsentRecordClassCannotBeWritten) {
    LogCapture log;
    game::DataSave save;
    // A new save already holds both games, so the null has to be set by hand.
    save.remote = nullptr;
    EXPECT_EQ(WriteSafe(save), MetaIoError::GENERIC);
    EXPECT_EQ(log.errors, std::vector<std::string>{"absent record (DataSave.remote)"});
}

TEST(MetaSync, FormatErrorsBecomeGenericInSafeSync) {
    LogCapture log;
    NumberAndText record;
    // C1 is a byte the format leaves undefined. The codec throws its own FormatError, which
    // SyncSafe turns into GENERIC, keeping the codec's text and adding the field path.
    EXPECT_EQ(ReadSafe(B({0x92, 0xC1}), record), MetaIoError::GENERIC);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "MessagePack format error at offset 1: undefined format byte 0xC1 (NumberAndText.number)");
}

TEST(MetaSync, CloneIsEqualAndSharesNothing) {
    game::DataGame source;
    source.ext_id = "ext";
    source.player.id = 3;
    source.player.name = "Ann";
    source.items.resize(2);
    source.items[0].amount = -7;
    source.items[1].proto_id = 70000;

    MetaCloneSource clone = Meta::PrepareForClone(source);
    game::DataGame copy;
    // The context is borrowed from clone, so clone has to stay alive while ctx is in use.
    MetaSyncContext& ctx = clone.Context();
    ASSERT_TRUE(ctx.is_read);
    // syncFields deals with the fields alone, so the array around them is opened and closed by
    // hand. The reset before it makes sure nothing old in copy survives.
    ASSERT_EQ(ctx.reader->BeginContainer(), MetaIoError::NONE);
    copy.reset();
    copy.syncFields(ctx);
    ASSERT_EQ(ctx.reader->EndContainer(), MetaIoError::NONE);

    EXPECT_EQ(copy.ext_id, "ext");
    EXPECT_EQ(copy.player.name, "Ann");
    ASSERT_EQ(copy.items.size(), 2u);
    EXPECT_EQ(copy.items[0].amount, -7);
    EXPECT_EQ(copy.items[1].proto_id, 70000u);
    EXPECT_NE(copy.items.data(), source.items.data());
}

TEST(MetaSync, ResetMakesAbsentRecordClassesAndEmptiesLists) {
    game::DataSave save;
    save.local = nullptr;
    save.remote->items.resize(4);
    save.remote->ext_id = "x";
    // After a reset both games exist again, even the one that was null.
    save.reset();
    ASSERT_NE(save.local, nullptr);
    EXPECT_TRUE(save.remote->items.empty());
    EXPECT_TRUE(save.remote->ext_id.empty());
}

TEST(MetaSync, EmptyLogCallbacksTakeNothing) {
    // Null callbacks have to be checked for before they are called. Both kinds are driven below:
    // nil in an optional field leads to a warning, nil in a required one to an error.
    Meta::LogWarn = nullptr;
    Meta::LogError = nullptr;
    OptionalTail tail;
    EXPECT_EQ(ReadSafe(B({0x92, 0x05, 0xC0}), tail), MetaIoError::NONE);
    NumberAndText record;
    EXPECT_EQ(ReadSafe(B({0x92, 0xC0, 0xA0}), record), MetaIoError::TYPE_DONT_MATCH);
    // No LogCapture is here to do this, and without it later tests would run with null callbacks.
    Meta::ResetLog();
}
