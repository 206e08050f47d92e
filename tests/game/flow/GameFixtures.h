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

inline const std::string SOURCE_RESOURCES = std::string(DW_SOURCE_DIR) + "/assets/Resources";

// The shipped resources, as the game finds them (source assets, then the build's generated ones:
// the packed bundle), behind files a test writes in memory. Without withBuild the generated ones are
// left out, and with them the bundle.
inline std::unique_ptr<engine::Resources> MakeResources(std::map<std::string, std::string> files = {},
                                                        bool withBuild = true) {
    std::vector<std::unique_ptr<engine::FileSource>> layers;
    layers.push_back(std::make_unique<reflect_test::FakeFileSource>(std::move(files)));
    layers.push_back(std::make_unique<engine::FolderFileSource>(SOURCE_RESOURCES));
    if (withBuild) layers.push_back(std::make_unique<engine::FolderFileSource>(DW_BUILD_RESOURCES));
    return std::make_unique<engine::Resources>(
        std::make_unique<engine::LayeredFileSource>(std::move(layers)));
}

}  // namespace game::testing
