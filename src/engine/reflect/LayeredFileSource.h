#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/reflect/FileSource.h"

namespace engine {

// Several file sources seen as one: a read tries each layer in the order given and answers the
// first that has the file, so an earlier layer wins when two hold the same path. The desktop game
// layers the source assets over the resources the build generates. Path safety is each layer's own
// rule: a path one layer refuses is refused by every layer of the same kind.
class LayeredFileSource final : public FileSource {
public:
    // An empty list gives a source that has no files.
    explicit LayeredFileSource(std::vector<std::unique_ptr<FileSource>> layers);

    // The first layer's answer that is not "no such file". A layer that raises stops the search and
    // the error comes out: a later layer's copy would hide a file that exists but cannot be read.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path,
                                                  std::uint64_t maxBytes) const override;

private:
    std::vector<std::unique_ptr<FileSource>> _layers;
};

// One FolderFileSource per root, tried in the order given (see FolderFileSource for the roots).
std::unique_ptr<LayeredFileSource> LayeredFolders(const std::vector<std::filesystem::path>& roots);

}  // namespace engine
