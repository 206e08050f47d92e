#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

// A packer input that cannot become a bundle; the message names the file, the record index and
// the JSON pointer of the place ("news.json: record 2 at /2/id: duplicate id 7 (first at
// news.json record 0)").
class BundlePackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Builds a configuration bundle from packer input files (JSON arrays of records, see
// docs/bundle.md), their records in order, file after file. Every record is checked before
// anything is written; then the files of "file" entries are written (paths as given, so relative
// ones land in the working directory, where the game will look for them too). Answers the
// bundle's bytes; throws BundlePackError for a faulty input and for a file that cannot be written.
std::vector<std::uint8_t> PackBundle(const std::vector<std::string>& inputFiles, std::uint32_t version);

}  // namespace tools
