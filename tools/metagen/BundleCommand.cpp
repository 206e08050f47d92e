// metagen bundle pack | dump | get: builds configuration bundles and shows what they hold.
#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "BundlePacker.h"
#include "Command.h"
#include "ConfRecordClasses.h"
#include "InputLimits.h"
#include "metagen/conf/ConfEntry.h"
#include "metagen/conf/Configs.h"
#include "metagen/msgpack/MetagenError.h"
#include "support/io/AtomicFile.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/log/Error.h"
#include "support/log/PlatformLog.h"

namespace {

// The exception carries exit code 1 to the command line parser's caller. It is none of the types
// OnBundle catches, so a call from inside an action passes through without a second message.
[[noreturn]] void Fail(const std::string& message) {
    std::cerr << message << "\n";
    throw CLI::RuntimeError(1);
}

// Runs `action`, reporting the errors a bundle can raise as "<bundle>: <what>".
// The store's info lines would only repeat what the command prints, so they are not echoed.
template <class Action>
void OnBundle(const std::string& bundle, Action&& action) {
    support::PlatformLog::SetEcho(false);
    try {
        action();
    } catch (const support::VerificationError& error) {
        // A verification error may come with an empty text, so a general phrase stands in to keep
        // the message readable.
        Fail(bundle + ": " + (*error.what() ? error.what() : "verification failed"));
    } catch (const metagen::MetagenError& error) {
        Fail(bundle + ": " + error.what());
    } catch (const support::IoError& error) {
        Fail(bundle + ": " + error.what());
    }
}

void LoadBundle(metagen::Configs& configs, const std::string& path) {
    // Handles no errors itself, so it has to be called inside OnBundle, which adds the bundle's
    // path to the message.
    configs.Load(support::OpenInputFile(path, tools::BUNDLE_INPUT));
}

std::string FormatName(std::uint32_t format) {
    switch (format) {
        case metagen::ConfEntry::FMT_BIN:
            return "FMT_BIN";
        case metagen::ConfEntry::FMT_LZ4:
            return "FMT_LZ4";
        case metagen::ConfEntry::FMT_FILE_REF:
            return "FMT_FILE_REF";
        default:
            // Every value not listed above gets this name, so a new format needs a case of its
            // own.
            return "FMT_LZ4_REF";
    }
}

metagen::Json RecordJson(const metagen::ConfEntry& entry, const game::ConfBase& record) {
    // The converter is chosen by the entry's class id, not by the record's own type, so both
    // arguments must belong to the same entry. A class without a converter raises a MetagenError,
    // which OnBundle reports.
    const tools::ConfRecordClass* type = tools::FindConfRecordClass(entry.class_id);
    if (!type)
        throw metagen::MetagenError("entry " + std::to_string(entry.id) + ": class id " +
                                    std::to_string(entry.class_id) + " has no JSON form");
    return type->toJson(record);
}

void Pack(const std::vector<std::string>& inputs, const std::string& output, std::uint32_t version) {
    std::vector<std::uint8_t> bundle;
    try {
        // The whole bundle is built in memory before the output is touched, so a bad input leaves
        // an existing bundle as it was. Files for records of format "file" are written during this
        // call, ahead of the bundle.
        bundle = tools::PackBundle(inputs, version);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    try {
        support::WriteFileAtomically(
            output, std::string_view(reinterpret_cast<const char*>(bundle.data()), bundle.size()));
    } catch (const support::IoError& error) {
        Fail(error.what());
    }
}

void Dump(const std::string& path, bool resolve) {
    OnBundle(path, [&] {
        metagen::Configs configs;
        LoadBundle(configs, path);
        const metagen::BundleHeader& header = configs.Header();
        fmt::print("format {}, version {}, header size {}, {} entries ({} bin, {} lz4)\n", header.format,
                   header.version, header.headerSize, configs.Count(), configs.stats_bin, configs.stats_lz4);
        fmt::print("{:<6} {:<13} {:<10} {:<10} {:<24} {:>10} {:>11}\n", "index", "format", "id", "strid",
                   "class", "stream_pos", "stream_size");
        // The table uses the entries alone. Records are first resolved in the second loop, so one
        // that cannot be resolved or has no JSON form stops the command only after the full table
        // is out.
        for (std::int32_t index = 0; index < configs.Count(); ++index) {
            const metagen::ConfEntry& entry = configs.Item(index);
            const metagen::RecordType* type = entry.class_type();
            // A class id with no known type still gets a row, for example "? (123)".
            const std::string name = fmt::format("{} ({})", type ? type->name : "?", entry.class_id);
            // The string id's hash is printed as eight hex digits, so 255 shows as 000000ff.
            fmt::print("{:<6} {:<13} {:<10} {:<10} {:<24} {:>10} {:>11}\n", index, FormatName(entry.format),
                       entry.id, fmt::format("{:08x}", entry.strid), name, entry.stream_pos,
                       entry.stream_size);
        }
        if (!resolve) return;
        for (std::int32_t index = 0; index < configs.Count(); ++index) {
            const auto record = configs.At(index);
            fmt::print("entry {}: {}\n", index, RecordJson(configs.Item(index), *record).dump());
        }
    });
}

void Get(const std::string& path, const std::string& key) {
    OnBundle(path, [&] {
        metagen::Configs configs;
        LoadBundle(configs, path);
        const metagen::ConfEntry* entry = nullptr;
        // The leading @ alone decides between the two lookups; anything else has to be a number.
        if (!key.empty() && key[0] == '@') {
            entry = configs.FindEntry(key);
        } else {
            std::uint32_t id = 0;
            // from_chars stops at the first character that is not a digit, so "12x" parses as 12
            // and is refused only because the end is not reached. A minus sign or a value above
            // 4294967295 sets the error.
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (error != std::errc() || end != key.data() + key.size() || key.empty())
                Fail("not an entry id: \"" + key + "\" (a decimal id, or a string id starting with @)");
            entry = configs.FindEntry(id);
        }
        if (!entry) Fail(path + ": no entry " + key);
        // Both kinds of key end in a lookup by numeric id, so the record and the entry given to
        // RecordJson belong together.
        const auto record = configs.Find<game::ConfBase>(entry->id);
        std::cout << RecordJson(*entry, *record).dump(2) << "\n";
    });
}

const tools::Command bundleCommand{[](CLI::App& app) {
    CLI::App* bundle = app.add_subcommand("bundle", "Configuration bundles: pack, dump, get");
    // Exactly one of the three subcommands has to be given.
    bundle->require_subcommand(1);

    CLI::App* pack =
        bundle->add_subcommand("pack", "Build a bundle from JSON lists of records (docs/bundle.md)");
    // The parser keeps references to these values and fills them after this lambda has returned.
    // Shared pointers, copied into the callback, keep them alive until then.
    auto inputs = std::make_shared<std::vector<std::string>>();
    auto output = std::make_shared<std::string>();
    // Stays 1 when the option is not given.
    auto version = std::make_shared<std::uint32_t>(1);
    pack->add_option("input", *inputs, "Packer input files, records taken in order")->required();
    pack->add_option("-o,--output", *output, "The bundle to write")->required();
    pack->add_option("--bundle-version", *version, "The version number in the bundle's header");
    // The pointers are dereferenced when the callback runs, after parsing, so Pack sees the parsed
    // values and not the defaults.
    pack->callback([=] { Pack(*inputs, *output, *version); });

    CLI::App* dump = bundle->add_subcommand("dump", "Print a bundle's header and entry table");
    auto dumpPath = std::make_shared<std::string>();
    auto resolve = std::make_shared<bool>(false);
    dump->add_option("bundle", *dumpPath, "The bundle")->required();
    dump->add_flag("--resolve", *resolve, "Also print every record as JSON");
    dump->callback([=] { Dump(*dumpPath, *resolve); });

    CLI::App* get = bundle->add_subcommand("get", "Print one record of a bundle as JSON");
    auto getPath = std::make_shared<std::string>();
    auto key = std::make_shared<std::string>();
    get->add_option("bundle", *getPath, "The bundle")->required();
    get->add_option("id", *key, "The entry id, or its string id (@...)")->required();
    // The key stays text here, and Get decides whether it is a number or a string id.
    get->callback([=] { Get(*getPath, *key); });
}};

}  // namespace
