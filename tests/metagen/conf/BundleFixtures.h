/*
 * Supplies the records, compressed blocks and streams that bundle tests feed to Configs, and a
 * capture for its log lines. A test makes a record, encodes it with RecordBytes, optionally
 * compresses it with Lz4Stored, and passes the finished bundle to LoadBytes, which reads it
 * through a memory stream. LogCapture works through the global log hook, so it must be alive
 * before the code under test logs.
 */
#pragma once

#include <lz4hc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "metagen/conf/BundleWriter.h"
#include "metagen/conf/ConfEntry.h"
#include "metagen/conf/Configs.h"
#include "metagen/hash/Hash.h"
#include "metagen/meta/game/ConfBase.h"
#include "metagen/meta/game/ConfNews.h"
#include "metagen/meta/game/ConfNewsItem.h"
#include "support/io/MemoryStream.h"
#include "support/log/Log.h"

namespace conftest {

using Bytes = std::vector<std::uint8_t>;

inline std::unique_ptr<support::Stream> StreamOf(const Bytes& bytes) {
    return std::make_unique<support::MemoryStream>(bytes);
}

inline bool LoadBytes(metagen::Configs& configs, const Bytes& bytes) {
    return configs.Load(StreamOf(bytes));
}

// Takes a non-const reference, so the record has to be a named variable, not a temporary.
inline Bytes RecordBytes(metagen::IMetaStruct& record) {
    return metagen::BundleWriter::RecordBytes(record);
}

inline game::ConfBase Base(std::uint32_t id, std::string strid) {
    game::ConfBase record;
    record.id = id;
    record.strid = std::move(strid);
    return record;
}

// Item ids count from 1 but titles and start stamps from 0: the first item has id 1, "Storm
// warning 0" and start 1700000000.
inline game::ConfNews News(std::uint32_t id, std::string strid, std::size_t itemCount) {
    game::ConfNews news;
    news.id = id;
    news.strid = std::move(strid);
    for (std::size_t i = 0; i < itemCount; ++i) {
        auto item = std::make_shared<game::ConfNewsItem>();
        item->id = static_cast<std::uint32_t>(i + 1);
        item->title = "Storm warning " + std::to_string(i);
        item->text = "Sharks gather near the reef; keep the raft whole.";
        item->start_stamp = 1700000000u + static_cast<std::uint32_t>(i);
        item->end_stamp = 1800000000u;
        news.items.push_back(std::move(item));
    }
    return news;
}

// An LZ4 block of `decoded` made by liblz4's high-compression encoder, as the packer makes it.
inline Bytes Lz4Block(std::span<const std::uint8_t> decoded) {
    // The bound is the worst-case compressed size, so the encoder cannot run out of room; the
    // block is cut to the written length afterwards.
    Bytes block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(decoded.size()))));
    const int written =
        LZ4_compress_HC(reinterpret_cast<const char*>(decoded.data()), reinterpret_cast<char*>(block.data()),
                        static_cast<int>(decoded.size()), static_cast<int>(block.size()), LZ4HC_CLEVEL_MAX);
    if (written <= 0) throw std::runtime_error("LZ4_compress_HC failed");
    block.resize(static_cast<std::size_t>(written));
    return block;
}

// A raw LZ4 block does not record its decoded length, so that length is handed over beside it.
inline Bytes Lz4Stored(std::span<const std::uint8_t> decoded) {
    return metagen::BundleWriter::Lz4Stored(static_cast<std::uint32_t>(decoded.size()), Lz4Block(decoded));
}

// Every info line logged while it lives, without the time stamp and counters in front.
class LogCapture {
public:
    // The handler keeps a pointer to this object, so a capture must stay where it was built.
    LogCapture() {
        support::Log::Reset();
        support::Log::on_info = [this](const std::string& line) {
            // Keeps what follows the first ") " and drops the line's last character: "x) abc" plus
            // a line break has text = 1 and size 7, giving 3 characters from index 3, "abc".
            const std::size_t text = line.find(") ");
            _lines.push_back(line.substr(text + 2, line.size() - text - 3));
        };
    }
    // Runs before _lines is destroyed, so the log is reset while the vector still exists.
    ~LogCapture() { support::Log::Reset(); }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

}  // namespace conftest
