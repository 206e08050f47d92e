// metagen crc32 [--bits 32|28|20] (FILE | - | --text STRING): the CRC-32 of a file, of standard
// input or of a text's ASCII bytes, or the 28- or 20-bit id masked from it, as "<decimal> 0x<hex>".
#include <cstdint>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Command.h"
#include "metagen/hash/Crc32.h"
#include "metagen/hash/Hash.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"

namespace {

struct Crc32Options {
    int bits = 32;
    std::string file;
    std::string text;
};

std::uint32_t Mask(int bits) {
    return bits == 28 ? metagen::Hash::MASK_28 : bits == 20 ? metagen::Hash::MASK_20 : 0xFFFFFFFFu;
}

std::uint32_t StandardInputCrc() {
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(std::cin),
                                          std::istreambuf_iterator<char>()};
    return metagen::Crc32::Compute(bytes);
}

void Run(const Crc32Options& options, bool hasText) {
    std::uint32_t crc = 0;
    if (hasText) {
        crc = metagen::Hash::CRC32(options.text);
    } else if (options.file == "-") {
        crc = StandardInputCrc();
    } else {
        try {
            // Streamed, so any size is fine; only what is no regular file (a FIFO, /dev/zero) is refused.
            const auto file = support::OpenInputFile(options.file, {"file", UINT64_MAX});
            crc = metagen::Crc32::Compute(*file);
        } catch (const support::IoError& error) {
            std::cerr << "crc32: cannot read " << options.file << ": " << error.what() << '\n';
            throw CLI::RuntimeError(1);
        }
    }
    const std::uint32_t value = crc & Mask(options.bits);
    std::cout << fmt::format("{} 0x{:08X}\n", value, value);
}

const tools::Command crc32Command{[](CLI::App& app) {
    auto options = std::make_shared<Crc32Options>();
    CLI::App* command = app.add_subcommand("crc32", "CRC-32 of a file, of standard input (-) or of a text");
    command->add_option("--bits", options->bits, "32 for the CRC, 28 or 20 for the id masked from it")
        ->check(CLI::IsMember({32, 28, 20}));
    CLI::Option* file = command->add_option("FILE", options->file, "file to hash, or - for standard input");
    CLI::Option* text = command->add_option("--text", options->text, "text whose ASCII bytes to hash");
    file->excludes(text);
    command->callback([options, file, text] {
        if (file->count() == 0 && text->count() == 0) {
            std::cerr << "crc32: give a FILE, - for standard input, or --text STRING\n";
            throw CLI::RuntimeError(2);
        }
        Run(*options, text->count() > 0);
    });
}};

}  // namespace
