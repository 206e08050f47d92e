// The in-place path (a reader over a MemoryStream) against the stream path (any other stream) over
// the same bytes: the same values, result codes, error texts with their offsets, records and final
// positions, for whole documents, every prefix of them and damaged copies.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "metagen/meta/TestRecords.h"
#include "metagen/meta/game/AutogenBundle.h"
#include "metagen/meta/game/ConfNews.h"
#include "metagen/meta/game/DataSave.h"
#include "metagen/meta/io/MsgPackDataReader.h"
#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/meta/json/RecordJson.h"
#include "metagen/meta/sync/Meta.h"
#include "metagen/msgpack/FormatError.h"
#include "metagen/msgpack/ForwardingStream.h"
#include "metagen/msgpack/MsgPackReader.h"
#include "metagen/msgpack/TestBytes.h"
#include "support/io/MemoryStream.h"

using metagen::Meta;
using metagen::MetaIoError;
using metagen::MetaSyncContext;
using metagen::MsgPack::FormatError;
using metagen::MsgPack::MsgPackReader;
using namespace testing_bytes;

namespace {

template <class T>
Bytes Write(T& record) {
    support::MemoryStream stream;
    metagen::MsgPackDataWriter writer(stream);
    Meta::Sync(MetaSyncContext::NewForWrite(writer), record);
    return stream.ToVector();
}

// Everything a walk of the codec over `stream` shows: each header's state and position, raw texts,
// and the error that ends the walk.
std::string CodecTrace(support::Stream& stream) {
    MsgPackReader reader(stream);
    std::string trace;
    try {
        while (reader.Read()) {
            trace += std::to_string(static_cast<int>(reader.Type())) + " s" +
                     std::to_string(reader.ValueSigned()) + " u" + std::to_string(reader.ValueUnsigned()) +
                     " n" + std::to_string(reader.Length()) + " b" + std::to_string(reader.ValueBoolean()) +
                     " f" + std::to_string(reader.ValueFloat()) + " d" +
                     std::to_string(reader.ValueDouble()) + " U" + std::to_string(reader.ValueUnsigned64()) +
                     " S" + std::to_string(reader.ValueSigned64()) + " at " +
                     std::to_string(reader.ValueOffset());
            if (reader.IsRaw()) trace += " '" + reader.ReadRawString() + "'";
            trace += " -> " + std::to_string(stream.Position()) + "\n";
        }
    } catch (const FormatError& error) {
        trace += std::string("error ") + error.what() + " offset " + std::to_string(error.Offset());
    }
    return trace + " end " + std::to_string(stream.Position());
}

// One safe sync of a fresh T from `stream`: its result, what it logged, the record (a text cut short
// inside a character shown with U+FFFD) and the position.
template <class T>
std::string SyncTrace(support::Stream& stream) {
    std::string logged;
    Meta::LogError = [&](const std::string& text) { logged += "E:" + text + "\n"; };
    Meta::LogWarn = [&](const std::string& text) { logged += "W:" + text + "\n"; };
    metagen::MsgPackDataReader reader(stream);
    T record;
    const MetaIoError result =
        Meta::SyncSafe(MetaSyncContext::NewForRead(game::AutogenBundle::createById, reader), record);
    Meta::ResetLog();
    return std::string(metagen::MetaIoErrorName(result)) + "\n" + logged +
           metagen::ToJson(record).dump(-1, ' ', false, metagen::Json::error_handler_t::replace) + "\n" +
           std::to_string(stream.Position());
}

// The document, each of its prefixes, and copies with one byte replaced by a byte that breaks it
// in some way: an undefined format, a huge array, a long raw, a map.
std::vector<Bytes> Variants(const Bytes& document) {
    std::vector<Bytes> variants;
    for (std::size_t cut = 0; cut <= document.size(); ++cut)
        variants.emplace_back(document.begin(), document.begin() + static_cast<std::ptrdiff_t>(cut));
    for (const std::uint8_t replacement : {0xC1, 0xDD, 0xDB, 0x82, 0xCB, 0x00}) {
        for (std::size_t at = 0; at < document.size(); ++at) {
            Bytes damaged = document;
            damaged[at] = replacement;
            variants.push_back(std::move(damaged));
        }
    }
    return variants;
}

template <class T>
void ExpectSameSyncOnBothPaths(const Bytes& document) {
    for (const Bytes& bytes : Variants(document)) {
        support::MemoryStream memory(bytes);
        ForwardingStream forwarding(bytes);
        ASSERT_EQ(SyncTrace<T>(memory), SyncTrace<T>(forwarding)) << Hex(bytes);
    }
}

game::DataSave FilledSave() {
    game::DataSave save;
    save.local->ext_id = "local-7";
    save.local->player.id = 300;
    save.local->player.name = "P\xC3\xA9";
    for (int i = 0; i < 4; ++i) {
        game::DataItem item;
        item.id = static_cast<std::uint32_t>(i * 70000);
        item.proto_id = 200u * static_cast<std::uint32_t>(i);
        item.amount = i * 20000 - 40000;
        save.local->items.push_back(item);
    }
    save.remote->ext_id = std::string(40, 'r');
    return save;
}

}  // namespace

TEST(ReadPaths, CodecWalksEveryHeaderFormAndEveryPrefixAlike) {
    Bytes all;
    for (int first = 0; first < 256; ++first) {
        // Each format byte with enough following bytes for its longest form, among them raw payloads.
        all = Concat(all, B({first, 0x00, 0x00, 0x00, 0x02, 0x61, 0x62, 0x63, 0x64}));
    }
    for (std::size_t start = 0; start < all.size(); start += 9) {
        const Bytes piece(all.begin() + static_cast<std::ptrdiff_t>(start), all.end());
        for (std::size_t cut = 0; cut <= 9; ++cut) {
            const Bytes bytes(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(cut));
            support::MemoryStream memory(bytes);
            ForwardingStream forwarding(bytes);
            ASSERT_EQ(CodecTrace(memory), CodecTrace(forwarding)) << Hex(bytes);
        }
    }
}

TEST(ReadPaths, RecordsReadAlikeWholeCutAndDamaged) {
    game::DataSave save = FilledSave();
    ExpectSameSyncOnBothPaths<game::DataSave>(Write(save));

    game::ConfNews news;
    news.id = 7;
    news.strid = "@news/raft";
    for (std::uint32_t i = 0; i < 2; ++i) {
        auto item = std::make_shared<game::ConfNewsItem>();
        item->id = i;
        item->title = std::string(33, 't');
        news.items.push_back(std::move(item));
    }
    ExpectSameSyncOnBothPaths<game::ConfNews>(Write(news));

    test_records::OptionalParts parts;
    parts.head = 9;
    parts.list.resize(2);
    ExpectSameSyncOnBothPaths<test_records::OptionalParts>(Write(parts));
}
