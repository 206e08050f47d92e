#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/FakeFileSource.h"
#include "engine/reflect/FolderFileSource.h"
#include "engine/reflect/LayeredFileSource.h"
#include "engine/reflect/Resources.h"

namespace game::testing {

// The shipped resources, as the game finds them (source assets, then the build's generated ones).
inline std::vector<std::string> ShippedRoots() {
    return {std::string(DW_SOURCE_DIR) + "/assets/Resources", DW_BUILD_RESOURCES};
}

// Files a test writes in memory, in front of the shipped resources.
inline std::unique_ptr<engine::Resources> MakeResources(std::map<std::string, std::string> files = {}) {
    std::vector<std::unique_ptr<engine::FileSource>> layers;
    layers.push_back(std::make_unique<reflect_test::FakeFileSource>(std::move(files)));
    for (const std::string& root : ShippedRoots()) layers.push_back(std::make_unique<engine::FolderFileSource>(root));
    return std::make_unique<engine::Resources>(std::make_unique<engine::LayeredFileSource>(std::move(layers)));
}

}  // namespace game::testing
