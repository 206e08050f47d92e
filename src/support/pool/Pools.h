#pragma once

namespace support {

// Puts every process-wide scratch pool of the support library back to its state at start (TempBuffer,
// TempStringBuffer, the free lists of ComponentsListPool), so that each world starts alike. The world
// calls it when it is created; anything taken from the pools before is invalid afterwards, except
// component lists still busy, which stay valid.
void ResetPools();

}  // namespace support
