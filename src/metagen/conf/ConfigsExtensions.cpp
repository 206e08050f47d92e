/*
 * Empties the store before handing over the new source, whose ownership passes on.
 */
#include "metagen/conf/ConfigsExtensions.h"

namespace metagen::ConfigsExtensions {

bool Load(Configs& configs, std::unique_ptr<support::Stream> source) {
    configs.Clear();
    return configs.Load(std::move(source));
}

}  // namespace metagen::ConfigsExtensions
