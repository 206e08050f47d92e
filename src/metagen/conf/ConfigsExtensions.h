#pragma once

#include <memory>

#include "metagen/conf/Configs.h"
#include "support/io/Stream.h"

namespace metagen::ConfigsExtensions {

// Clears `configs`, then loads `source` into it; answers and raises as Configs::Load.
bool Load(Configs& configs, std::unique_ptr<support::Stream> source);

}  // namespace metagen::ConfigsExtensions
