// Meta.SyncSafe of a DataSave over arbitrary bytes: it answers a code and never crashes, leaks or
// hangs. A document that reads back without error must write and read again to the same record.
#include <cstddef>
#include <cstdint>
#include <span>

#include "metagen/meta/game/AutogenBundle.h"
#include "metagen/meta/game/DataSave.h"
#include "metagen/meta/io/MsgPackDataReader.h"
#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/meta/json/RecordJson.h"
#include "metagen/meta/sync/Meta.h"
#include "support/io/MemoryStream.h"

namespace {

metagen::MetaIoError Read(std::span<const std::uint8_t> bytes, game::DataSave& save) {
    support::MemoryStream stream(bytes);
    metagen::MsgPackDataReader reader(stream);
    return metagen::Meta::SyncSafe(
        metagen::MetaSyncContext::NewForRead(game::AutogenBundle::createById, reader), save);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::DataSave save;
    if (Read({data, size}, save) != metagen::MetaIoError::NONE) return 0;

    support::MemoryStream written;
    metagen::MsgPackDataWriter writer(written);
    if (metagen::Meta::SyncSafe(metagen::MetaSyncContext::NewForWrite(writer), save) !=
        metagen::MetaIoError::NONE)
        __builtin_trap();
    game::DataSave again;
    if (Read(written.Data(), again) != metagen::MetaIoError::NONE) __builtin_trap();
    if (metagen::ToJson(again) != metagen::ToJson(save)) __builtin_trap();
    return 0;
}
