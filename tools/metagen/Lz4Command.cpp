// metagen lz4 decode IN OUT: decodes the LZ4 block in file IN (the block alone: no frame, no size
// field) into file OUT, as the game's decoder decodes it. A block that decoder cannot decode (truncated,
// or a match reaching back past the data) is reported with the byte offset of the fault and writes
// nothing; an ending other decoders refuse (an empty block, a last match) is decoded with a warning.
// OUT may not be IN itself, under any name.
#include <sys/stat.h>

#include <array>
#include <iostream>
#include <memory>
#include <string>

#include "Command.h"
#include "InputLimits.h"
#include "Lz4BlockCheck.h"
#include "metagen/lz4/Lz4DecoderStream.h"
#include "support/io/FileStream.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/io/MemoryStream.h"

namespace {

struct Lz4DecodeOptions {
    std::string in;
    std::string out;
};

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "lz4 decode: " << message << '\n';
    throw CLI::RuntimeError(1);
}

// True when both paths name one file (through links, or the same name twice).
bool SameFile(const std::string& left, const std::string& right) {
    struct stat a {};
    struct stat b {};
    return ::stat(left.c_str(), &a) == 0 && ::stat(right.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

void Decode(const Lz4DecodeOptions& options) {
    try {
        if (options.in == options.out || SameFile(options.in, options.out))
            Fail("OUT '" + options.out + "' is the input file itself; writing it would destroy the block");
        const std::vector<std::uint8_t> block = support::ReadInputFile(options.in, tools::LZ4_INPUT);
        const tools::Lz4BlockCheck check = tools::CheckLz4Block(block);
        if (check.fault) Fail(options.in + ": not a whole LZ4 block: " + *check.fault);
        if (check.warning)
            std::cerr << "lz4 decode: warning: " << options.in << ": " << *check.warning << '\n';
        support::MemoryStream input{std::span<const std::uint8_t>(block)};
        metagen::Lz4DecoderStream decoder(input, static_cast<std::int64_t>(block.size()));
        support::FileStream output(options.out, support::FileStream::Mode::CreateTruncate);
        std::array<std::uint8_t, 1u << 16> chunk;
        std::int64_t total = 0;
        for (std::size_t got = decoder.Read(chunk); got != 0; got = decoder.Read(chunk)) {
            output.Write(std::span(chunk).first(got));
            total += static_cast<std::int64_t>(got);
        }
        output.Close();
        std::cout << options.in << ": " << block.size() << " bytes decoded to " << options.out << ": "
                  << total << " bytes\n";
    } catch (const support::IoError& error) {
        Fail(error.what());
    }
}

const tools::Command lz4Command{[](CLI::App& app) {
    CLI::App* lz4 = app.add_subcommand("lz4", "LZ4 blocks");
    lz4->require_subcommand(1);
    auto options = std::make_shared<Lz4DecodeOptions>();
    CLI::App* decode = lz4->add_subcommand("decode", "decode the LZ4 block in IN into OUT");
    decode->add_option("IN", options->in, "file holding one LZ4 block")->required();
    decode->add_option("OUT", options->out, "file to write the decoded bytes to (not IN)")->required();
    decode->callback([options] { Decode(*options); });
}};

}  // namespace
