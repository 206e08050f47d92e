#pragma once

#include <cstdint>

#include "metagen/persist/PersistError.h"

namespace metagen {

enum class LoadOrCreateStatus : std::int32_t {
    // No readable save file: a new state was made.
    NEW = 1,
    // The save file was read.
    LOAD = 2,
};

// What GameData::TryLoadOrCreateNew did, with the load's own result (NO_FILE, DATA_ERR ... for NEW).
struct LoadOrCreateResult {
    LoadOrCreateStatus Status = LoadOrCreateStatus::NEW;
    metagen::PersistError PersistError;
};

}  // namespace metagen
