#include "AppOptions.h"

namespace app {

std::vector<std::string> DefaultResourceRoots() {
    return {DW_SOURCE_RESOURCES, DW_BUILD_RESOURCES};
}

}  // namespace app
