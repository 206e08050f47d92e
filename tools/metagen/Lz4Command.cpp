// metagen lz4 decode IN OUT: decodes the LZ4 block in file IN (the block alone: no frame, no size
// field) into file OUT.
#include <array>
#include <iostream>
#include <memory>
#include <string>

#include "Command.h"
#include "metagen/lz4/Lz4DecoderStream.h"
#include "support/io/FileStream.h"
#include "support/io/IoErrors.h"

namespace {

struct Lz4DecodeOptions {
    std::string in;
    std::string out;
};

void Decode(const Lz4DecodeOptions& options) {
    try {
        support::FileStream input(options.in, support::FileStream::Mode::Read);
        metagen::Lz4DecoderStream decoder(input, input.Length());
        support::FileStream output(options.out, support::FileStream::Mode::CreateTruncate);
        std::array<std::uint8_t, 1u << 16> chunk;
        std::int64_t total = 0;
        for (std::size_t got = decoder.Read(chunk); got != 0; got = decoder.Read(chunk)) {
            output.Write(std::span(chunk).first(got));
            total += static_cast<std::int64_t>(got);
        }
        output.Close();
        std::cout << options.in << ": " << input.Length() << " bytes decoded to " << options.out << ": "
                  << total << " bytes\n";
    } catch (const support::IoError& error) {
        std::cerr << "lz4 decode: " << error.what() << '\n';
        throw CLI::RuntimeError(1);
    }
}

const tools::Command lz4Command{[](CLI::App& app) {
    CLI::App* lz4 = app.add_subcommand("lz4", "LZ4 blocks");
    lz4->require_subcommand(1);
    auto options = std::make_shared<Lz4DecodeOptions>();
    CLI::App* decode = lz4->add_subcommand("decode", "decode the LZ4 block in IN into OUT");
    decode->add_option("IN", options->in, "file holding one LZ4 block")->required();
    decode->add_option("OUT", options->out, "file to write the decoded bytes to")->required();
    decode->callback([options] { Decode(*options); });
}};

}  // namespace
