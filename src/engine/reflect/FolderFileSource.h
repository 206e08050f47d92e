#pragma once

#include <filesystem>

#include "engine/reflect/FileSource.h"

namespace engine {

// Resource files in a folder of the file system.
class FolderFileSource final : public FileSource {
public:
    static constexpr const char* DEFAULT_ROOT = "assets/Resources";

    // `root` may be relative (to the working directory at each read) and need not exist yet.
    explicit FolderFileSource(std::filesystem::path root = DEFAULT_ROOT) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }
    // Takes effect at the next read.
    void SetRoot(std::filesystem::path root) { _root = std::move(root); }

    std::optional<std::vector<std::uint8_t>> Read(std::string_view path,
                                                  std::uint64_t maxBytes) const override;

private:
    std::filesystem::path _root;
};

}  // namespace engine
