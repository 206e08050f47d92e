#include "engine/platform/StoredFiles.h"

namespace engine {

void KeepWrittenFiles() {}

}  // namespace engine
