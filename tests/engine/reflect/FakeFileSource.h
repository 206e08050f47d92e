#pragma once

#include <map>
#include <string>

#include "engine/reflect/FileSource.h"
#include "support/io/InputFile.h"

namespace reflect_test {

// Files held in memory, counting the reads that reached it; files it lacks come from `fallback`.
class FakeFileSource final : public engine::FileSource {
public:
    explicit FakeFileSource(std::map<std::string, std::string> files,
                            const engine::FileSource* fallback = nullptr)
        : _files(std::move(files)), _fallback(fallback) {}

    // A file over maxBytes is refused as the folder source refuses it.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path,
                                                  std::uint64_t maxBytes) const override {
        ++reads;
        const auto file = _files.find(std::string(path));
        if (file == _files.end()) return _fallback ? _fallback->Read(path, maxBytes) : std::nullopt;
        if (file->second.size() > maxBytes)
            throw support::InputFileError("resource file '" + file->first + "' holds more than the " +
                                          std::to_string(maxBytes) + " bytes such a file may have");
        return std::vector<std::uint8_t>(file->second.begin(), file->second.end());
    }

    mutable int reads = 0;

private:
    std::map<std::string, std::string> _files;
    const engine::FileSource* _fallback;
};

}  // namespace reflect_test
