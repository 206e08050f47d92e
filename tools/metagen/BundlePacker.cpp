/*
 * Turns JSON lists of records into the bytes of one configuration bundle. A Packer takes the files
 * in order, checks each record's keys, class, id and fields, builds the record with its class's
 * converter and queues the bytes to store. Finish then writes the separate files that "file"
 * records ask for and hands all entries to the bundle writer. Because nothing is written before
 * every input has been checked, a bad record in the last file leaves the disk untouched. Ids must
 * be unique across all files of one pack. Problems found in the input are thrown as
 * BundlePackError.
 */
#include "BundlePacker.h"

#include <lz4hc.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "ConfRecordClasses.h"
#include "InputLimits.h"
#include "metagen/conf/BundleWriter.h"
#include "metagen/conf/ConfEntry.h"
#include "metagen/conf/Configs.h"
#include "metagen/hash/Hash.h"
#include "metagen/meta/game/AutogenBundle.h"
#include "support/io/AtomicFile.h"
#include "support/io/IoErrors.h"
#include "support/json/JsonDocument.h"

namespace tools {

namespace {

using metagen::Json;

// Where a record came from, for messages.
struct Origin {
    std::string file;
    // Counted from zero, as in the JSON pointer that Fail prints.
    std::size_t index;

    std::string Describe() const { return file + " record " + std::to_string(index); }
};

// One checked record waiting for Finish, in the order of the input.
struct Entry {
    std::uint32_t format;
    std::uint32_t id;
    std::uint32_t strid;
    std::uint32_t classId;
    // What the bundle itself holds: the plain bytes, the compressed form or the text of a path,
    // depending on the format.
    std::vector<std::uint8_t> stored;
    // For "file" entries: the path and the record bytes to write there.
    std::string path;
    // Filled for every format, since StoreAs derives the stored form from it.
    std::vector<std::uint8_t> record;
};

// The pointer is relative to the record, and empty for the record as a whole. For record 3 and
// "/fields/id" the message reads "record 3 at /3/fields/id".
[[noreturn]] void Fail(const Origin& origin, const std::string& pointer, const std::string& problem) {
    throw BundlePackError(origin.file + ": record " + std::to_string(origin.index) + " at /" +
                          std::to_string(origin.index) + pointer + ": " + problem);
}

std::vector<std::uint8_t> Lz4Stored(const std::vector<std::uint8_t>& record, const Origin& origin) {
    // Room for the worst case, as data that does not compress grows a little. For a size beyond
    // its limit LZ4 gives a bound of 0, and the compression then fails below.
    std::vector<std::uint8_t> block(
        static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(record.size()))));
    const int written =
        LZ4_compress_HC(reinterpret_cast<const char*>(record.data()), reinterpret_cast<char*>(block.data()),
                        static_cast<int>(record.size()), static_cast<int>(block.size()), LZ4HC_CLEVEL_MAX);
    if (written <= 0)
        Fail(origin, "", "LZ4 compression of " + std::to_string(record.size()) + " bytes failed");
    block.resize(static_cast<std::size_t>(written));
    // The original size goes along because a raw LZ4 block does not record it, and a reader needs
    // it to size its buffer.
    return metagen::BundleWriter::Lz4Stored(static_cast<std::uint32_t>(record.size()), block);
}

class Packer {
public:
    void AddFile(const std::string& path) {
        Json records;
        try {
            // Read and parse errors are both rethrown as BundlePackError, so callers have one type
            // to handle for bad input.
            records = support::ParseJsonDocument<Json>(support::ReadInputText(path, JSON_INPUT), path);
        } catch (const support::JsonDocumentError& error) {
            throw BundlePackError(error.what());
        } catch (const support::IoError& error) {
            throw BundlePackError(error.what());
        }
        if (!records.is_array())
            throw BundlePackError(path + ": expected an array of records, got " +
                                  std::string(records.type_name()));
        for (std::size_t index = 0; index < records.size(); ++index) Add(records[index], {path, index});
    }

    std::vector<std::uint8_t> Finish(std::uint32_t version) {
        metagen::BundleWriter writer(version);
        for (const Entry& entry : _entries) {
            // Only "file" entries have a path. If a write fails, no bundle is returned, but files
            // written for earlier entries remain.
            if (!entry.path.empty()) WriteFile(entry);
            writer.Add(entry.format, entry.id, entry.strid, entry.classId, entry.stored);
        }
        return writer.Bytes();
    }

private:
    void Add(const Json& json, const Origin& origin) {
        if (!json.is_object()) Fail(origin, "", "expected an object, got " + std::string(json.type_name()));
        // Unknown keys are refused rather than ignored; otherwise a misspelt "format" would
        // quietly store the record as bin.
        for (const auto& item : json.items()) {
            static const std::array<std::string_view, 5> KEYS{"class", "id", "format", "path", "fields"};
            if (std::find(KEYS.begin(), KEYS.end(), item.key()) == KEYS.end())
                Fail(origin, "/" + item.key(),
                     "unknown key \"" + item.key() + "\" (class, id, format, path, fields)");
        }

        const ConfRecordClass& type = ClassOf(json, origin);
        std::string strid;
        const std::uint32_t id = IdOf(json, origin, strid);
        // A copy, because the id and string id are added to it below. A record without fields
        // starts from an empty object.
        Json fields = json.contains("fields") ? json["fields"] : Json::object();
        if (!fields.is_object())
            Fail(origin, "/fields", "expected an object, got " + std::string(fields.type_name()));
        // Refused because the value would be overwritten below without notice.
        if (fields.contains("id")) Fail(origin, "/fields/id", "the id goes in the record's \"id\"");
        // This is how a record with a numeric id can have a string id too; with a string in "id"
        // it would be a second, competing one.
        if (fields.contains("strid")) {
            if (!strid.empty()) Fail(origin, "/fields/strid", "the string id is already given by \"id\"");
            if (!fields["strid"].is_string()) Fail(origin, "/fields/strid", "expected a string");
            strid = fields["strid"].get<std::string>();
        }
        // The converter takes both ids as ordinary fields. The string id is empty when the record
        // has none.
        fields["id"] = id;
        fields["strid"] = strid;

        std::shared_ptr<game::ConfBase> record;
        try {
            record = type.fromJson(fields);
        } catch (const metagen::JsonRecordError& error) {
            // A pointer of "/" stands for the fields object itself and is dropped, giving
            // "/fields"; "/speed" gives "/fields/speed".
            Fail(origin, "/fields" + (error.Pointer() == "/" ? std::string() : error.Pointer()),
                 error.what());
        }

        // Starts out as bin with nothing stored; StoreAs sets the final format. A string id hash
        // of 0 stands for no string id.
        Entry entry{metagen::ConfEntry::FMT_BIN,
                    id,
                    strid.empty() ? 0 : metagen::Hash::CRC32(strid),
                    type.classId,
                    {},
                    {},
                    metagen::BundleWriter::RecordBytes(*record)};
        // Ids are claimed first, so a duplicate is reported before any time goes into compression.
        Claim(entry, strid, origin);
        StoreAs(json, entry, origin);
        _entries.push_back(std::move(entry));
    }

    static const ConfRecordClass& ClassOf(const Json& json, const Origin& origin) {
        if (!json.contains("class") || !json["class"].is_string())
            Fail(origin, "/class", "expected the record's class name as a string");
        const std::string name = json["class"].get<std::string>();
        if (const ConfRecordClass* type = FindConfRecordClass(name)) return *type;
        // Reached only when the name has no converter. The search just picks the better message: a
        // known class that is not a configuration record, or an unknown name.
        for (const metagen::RecordType* known : game::AutogenBundle::types())
            if (known->name == name) Fail(origin, "/class", "class " + name + " is not a ConfBase record");
        Fail(origin, "/class", "unknown class \"" + name + "\"");
    }

    // Also returns the string id through `strid`, which stays empty for a numeric id.
    static std::uint32_t IdOf(const Json& json, const Origin& origin, std::string& strid) {
        if (!json.contains("id"))
            Fail(origin, "/id", "missing id (a number, or a string id starting with @)");
        const Json& id = json["id"];
        if (id.is_string()) {
            strid = id.get<std::string>();
            if (strid.empty() || strid[0] != '@')
                Fail(origin, "/id", "string id \"" + strid + "\" does not start with @");
            // The numeric id is computed from the text, so it may equal a number given to another
            // record. Claim catches that.
            return metagen::Configs::ID(strid);
        }
        // The type is tested first, so the conversion runs only on unsigned integers. Negative
        // numbers, fractions and 4294967296 all end here.
        if (!id.is_number_unsigned() || id.get<std::uint64_t>() > 0xFFFFFFFFu)
            Fail(origin, "/id", "expected an id from 1 to 4294967295 or a string id, got " + id.dump());
        if (id.get<std::uint64_t>() == 0) Fail(origin, "/id", "id 0 is not allowed");
        return static_cast<std::uint32_t>(id.get<std::uint64_t>());
    }

    void Claim(const Entry& entry, const std::string& strid, const Origin& origin) {
        // emplace leaves an existing entry in place, so on a clash `byId` points to the first
        // record with this id, which the message names.
        const auto [byId, newId] = _ids.emplace(entry.id, origin);
        if (!newId)
            Fail(origin, "/id",
                 "duplicate id " + std::to_string(entry.id) + " (first at " + byId->second.Describe() + ")");
        // Records without a string id all have 0 here and must not clash with each other.
        if (entry.strid == 0) return;
        const auto [byStrid, newStrid] = _strids.emplace(entry.strid, std::make_pair(strid, origin));
        if (newStrid) return;
        // Entries are keyed by hash, so the text is compared to tell a repeated string id from two
        // different ones with equal CRC-32. Either way a lookup by hash could not tell the records
        // apart.
        const auto& [firstStrid, firstOrigin] = byStrid->second;
        const std::string clash =
            firstStrid == strid ? "duplicate string id \"" + strid + "\""
                                : "string id \"" + strid + "\" has the same CRC-32 as \"" + firstStrid + "\"";
        Fail(origin, "/id", clash + " (first at " + firstOrigin.Describe() + ")");
    }

    static void StoreAs(const Json& json, Entry& entry, const Origin& origin) {
        // Checked before the value is read as a string, as the JSON library would otherwise throw
        // an error of its own type, without the record's position.
        if (json.contains("format") && !json["format"].is_string())
            Fail(origin, "/format", "expected bin, lz4 or file as a string, got " + json["format"].dump());
        const std::string format = json.value("format", std::string("bin"));
        if (json.contains("path") && format != "file")
            Fail(origin, "/path", "a path is only for format \"file\"");
        if (format == "bin") {
            entry.stored = entry.record;
        } else if (format == "lz4") {
            entry.format = metagen::ConfEntry::FMT_LZ4;
            entry.stored = Lz4Stored(entry.record, origin);
        } else if (format == "file") {
            if (!json.contains("path") || !json["path"].is_string() ||
                json["path"].get<std::string>().empty())
                Fail(origin, "/path", "format \"file\" needs the path of the file to write");
            entry.format = metagen::ConfEntry::FMT_FILE_REF;
            entry.path = json["path"].get<std::string>();
            // The bundle holds only the characters of the path, without a terminator; Finish
            // writes the record's bytes to the file.
            entry.stored.assign(entry.path.begin(), entry.path.end());
        } else {
            Fail(origin, "/format", "unknown format \"" + format + "\" (bin, lz4 or file)");
        }
    }

    static void WriteFile(const Entry& entry) {
        try {
            support::WriteFileAtomically(
                entry.path,
                std::string_view(reinterpret_cast<const char*>(entry.record.data()), entry.record.size()));
        } catch (const support::IoError& error) {
            throw BundlePackError(error.what());
        }
    }

    std::vector<Entry> _entries;
    // Each id with the first record that took it, kept across all input files.
    std::map<std::uint32_t, Origin> _ids;
    // Keyed by the string id's CRC-32, with the text and the first record that used it.
    std::map<std::uint32_t, std::pair<std::string, Origin>> _strids;
};

}  // namespace

std::vector<std::uint8_t> PackBundle(const std::vector<std::string>& inputFiles, std::uint32_t version) {
    Packer packer;
    // The order of files, and of records within them, becomes the order of entries in the bundle.
    for (const std::string& file : inputFiles) packer.AddFile(file);
    return packer.Finish(version);
}

}  // namespace tools
