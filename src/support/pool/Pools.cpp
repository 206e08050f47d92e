/*
 * Runs the Reset of each of the three pools; they share no state.
 */
#include "support/pool/Pools.h"

#include "support/pool/ComponentsListPool.h"
#include "support/pool/TempBuffer.h"
#include "support/pool/TempStringBuffer.h"

namespace support {

void ResetPools() {
    TempBuffer::Reset();
    TempStringBuffer::Reset();
    ComponentsListPool::Reset();
}

}  // namespace support
