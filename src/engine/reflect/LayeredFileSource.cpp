/*
 * Chains file sources so that a read moves on to the next layer only when the current one answers
 * nothing, and builds such chains from folder paths. The constructor rejects null layers, which
 * lets Read call each one without a check.
 */
#include "engine/reflect/LayeredFileSource.h"

#include <stdexcept>

#include "engine/reflect/FolderFileSource.h"

namespace engine {

LayeredFileSource::LayeredFileSource(std::vector<std::unique_ptr<FileSource>> layers)
    : _layers(std::move(layers)) {
    for (const auto& layer : _layers)
        if (!layer) throw std::invalid_argument("LayeredFileSource: a layer is null");
}

std::optional<std::vector<std::uint8_t>> LayeredFileSource::Read(std::string_view path,
                                                                 std::uint64_t maxBytes) const {
    // The test is on the optional, so an empty file counts as found and ends the search.
    for (const auto& layer : _layers)
        if (auto bytes = layer->Read(path, maxBytes)) return bytes;
    return std::nullopt;
}

std::unique_ptr<LayeredFileSource> LayeredFolders(const std::vector<std::filesystem::path>& roots) {
    std::vector<std::unique_ptr<FileSource>> layers;
    layers.reserve(roots.size());
    for (const auto& root : roots) layers.push_back(std::make_unique<FolderFileSource>(root));
    return std::make_unique<LayeredFileSource>(std::move(layers));
}

}  // namespace engine
