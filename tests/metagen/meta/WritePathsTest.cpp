// The sync's write paths against each other: straight into a MsgPackDataWriter (records of scalars
// written whole, without counting) and through an IDataWriter that forwards each call to one (every
// value counted on its own) give the same bytes and the same answer.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "metagen/meta/TestRecords.h"
#include "metagen/meta/game/DataSave.h"
#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/meta/sync/Meta.h"
#include "metagen/msgpack/TestBytes.h"
#include "support/io/MemoryStream.h"

using metagen::Meta;
using metagen::MetaIoError;
using metagen::MetaSyncContext;
using metagen::MetaSyncContextOpts;
using namespace testing_bytes;

namespace {

class ForwardingWriter final : public metagen::IDataWriter {
public:
    explicit ForwardingWriter(metagen::MsgPackDataWriter& inner) : _inner(inner) {}
    MetaIoError WriteI32(std::int32_t value) override { return _inner.WriteI32(value); }
    MetaIoError WriteU32(std::uint32_t value) override { return _inner.WriteU32(value); }
    MetaIoError WriteFloat(float value) override { return _inner.WriteFloat(value); }
    MetaIoError WriteBool(bool value) override { return _inner.WriteBool(value); }
    MetaIoError WriteString(std::string_view value) override { return _inner.WriteString(value); }
    MetaIoError BeginContainer(std::int32_t len) override { return _inner.BeginContainer(len); }
    MetaIoError EndContainer() override { return _inner.EndContainer(); }

private:
    metagen::MsgPackDataWriter& _inner;
};

// The answer of a safe sync and the bytes written, straight or forwarded.
template <class T>
std::string WriteTrace(T& record, MetaSyncContextOpts opts, bool forwarded) {
    support::MemoryStream stream;
    metagen::MsgPackDataWriter writer(stream);
    ForwardingWriter forwarding(writer);
    metagen::IDataWriter& target = forwarded ? static_cast<metagen::IDataWriter&>(forwarding) : writer;
    const MetaIoError result = Meta::SyncSafe(MetaSyncContext::NewForWrite(target, opts), record);
    return std::string(metagen::MetaIoErrorName(result)) + " " + Hex(stream.ToVector());
}

template <class T>
void ExpectSameBytesOnBothPaths(T& record) {
    for (const MetaSyncContextOpts opts : {MetaSyncContextOpts::NONE, MetaSyncContextOpts::USE_MASK}) {
        const std::string straight = WriteTrace(record, opts, false);
        const std::string forwarded = WriteTrace(record, opts, true);
        const auto differ =
            std::mismatch(straight.begin(), straight.end(), forwarded.begin(), forwarded.end());
        EXPECT_TRUE(straight == forwarded)
            << "context opts " << static_cast<int>(opts) << ", first difference at character "
            << differ.first - straight.begin() << ": " << straight.substr(0, 40) << " ...";
    }
}

// A list of records that take every integer form and the batch's end.
class Numbers : public metagen::MetaRecord<Numbers, metagen::BaseMetaStruct> {
public:
    static constexpr std::string_view TYPE_NAME = "Numbers";
    std::vector<game::DataItem> items;
    std::vector<test_records::Masked> masked;
    template <class V>
    static constexpr void Fields(V& v) {
        v("items", &Numbers::items);
        v("masked", &Numbers::masked);
    }
};

}  // namespace

TEST(WritePaths, RecordsOfScalarsWriteTheSameBytesAsValueByValue) {
    game::DataSave save;
    save.local->ext_id = std::string(40, 'e');
    const std::int64_t values[] = {0,  127, 128, 255,  256,  65535,  65536,
                                   -1, -32, -33, -128, -129, -32768, -32769};
    for (std::size_t i = 0; i < 2000; ++i) {
        game::DataItem item;
        item.id = static_cast<std::uint32_t>(values[i % std::size(values)]);
        item.proto_id = static_cast<std::uint32_t>(i * 977);
        item.amount = static_cast<std::int32_t>(values[(i / 3) % std::size(values)]);
        save.local->items.push_back(item);
    }
    ExpectSameBytesOnBothPaths(save);

    // Without the mask a record with a masked field announces more than it writes: the error, and
    // the bytes up to it, must not change either.
    Numbers numbers;
    numbers.items = save.local->items;
    numbers.masked.resize(3);
    ExpectSameBytesOnBothPaths(numbers);
    test_records::Masked masked;
    ExpectSameBytesOnBothPaths(masked);
}
