// metagen msgpack dump FILE: every value of a document in the framework's MessagePack form, one per
// line as its format name and value, indented two blanks per level of nesting down to
// MAX_INDENT_LEVELS; deeper values print at that indentation, so the output stays linear in the
// input however deep the nesting.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Command.h"
#include "InputLimits.h"
#include "metagen/msgpack/FormatError.h"
#include "metagen/msgpack/MsgPackReader.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/io/MemoryStream.h"

namespace {

constexpr std::size_t MAX_INDENT_LEVELS = 32;

using metagen::MsgPack::MsgPackReader;
using metagen::MsgPack::TypePrefixes;

template <class Number>
std::string Shortest(Number value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The value just read, as its format name and value; a raw's payload is read here.
std::string Describe(MsgPackReader& reader) {
    const std::string name = TypePrefixName(reader.Type());
    if (reader.IsRaw()) return name + " " + nlohmann::json(reader.ReadRawString()).dump();
    if (reader.IsArray() || reader.IsMap()) return name + " " + std::to_string(reader.Length());
    switch (reader.Type()) {
        case TypePrefixes::NegativeFixNum:
        case TypePrefixes::Int8:
        case TypePrefixes::Int16:
        case TypePrefixes::Int32:
            return name + " " + std::to_string(reader.ValueSigned());
        case TypePrefixes::PositiveFixNum:
        case TypePrefixes::UInt8:
        case TypePrefixes::UInt16:
        case TypePrefixes::UInt32:
            return name + " " + std::to_string(reader.ValueUnsigned());
        case TypePrefixes::Int64:
            return name + " " + std::to_string(reader.ValueSigned64());
        case TypePrefixes::UInt64:
            return name + " " + std::to_string(reader.ValueUnsigned64());
        case TypePrefixes::Float:
            return name + " " + Shortest(reader.ValueFloat());
        case TypePrefixes::Double:
            return name + " " + Shortest(reader.ValueDouble());
        default:
            return name;
    }
}

// Walks the values without recursion: `open` holds how many values each open container still owes.
void Dump(const std::string& path) {
    support::MemoryStream stream(support::ReadInputFile(path, tools::MSGPACK_INPUT));
    MsgPackReader reader(stream);
    std::vector<std::uint64_t> open;
    while (reader.Read()) {
        const std::string line = Describe(reader);
        std::cout << std::string(2 * std::min(open.size(), MAX_INDENT_LEVELS), ' ') << line << '\n';
        if (!open.empty()) --open.back();
        const std::uint64_t items = reader.IsArray() ? reader.Length()
                                    : reader.IsMap() ? 2ull * reader.Length()
                                                     : 0;
        if (items > 0) open.push_back(items);
        while (!open.empty() && open.back() == 0) open.pop_back();
    }
    if (!open.empty()) {
        std::uint64_t owed = 0;
        for (const std::uint64_t count : open) owed += count;
        throw metagen::MsgPack::FormatError(
            "stream ended with " + std::to_string(owed) + " values of the open containers still to come",
            stream.Position());
    }
}

const tools::Command msgpackCommand{[](CLI::App& app) {
    CLI::App* msgpack =
        app.add_subcommand("msgpack", "Inspect documents in the framework's MessagePack form");
    msgpack->require_subcommand(1);
    CLI::App* dump =
        msgpack->add_subcommand("dump", "Print every value of FILE, one per line, indented by nesting");
    auto path = std::make_shared<std::string>();
    dump->add_option("FILE", *path, "The MessagePack document")->required();
    dump->callback([path] {
        try {
            Dump(*path);
        } catch (const metagen::MsgPack::FormatError& error) {
            // The values printed before the error come first.
            std::cout << std::flush;
            std::cerr << "metagen msgpack dump: " << *path << ": " << error.what() << '\n';
            throw CLI::RuntimeError(1);
        } catch (const support::IoError& error) {
            std::cerr << "metagen msgpack dump: " << error.what() << '\n';
            throw CLI::RuntimeError(1);
        }
    });
}};

}  // namespace
