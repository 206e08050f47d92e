#pragma once

#include <cstdint>

namespace support {

// Hands out increasing 32-bit ids, the first being 1; 0 is never an id. Ids read back from storage
// are passed to Recognize so that new ids never repeat them. Each factory is its own id space.
class AutoIncrementIdFactory {
public:
    // Adds 1 to the counter and answers the new value. After 4294967295 the counter wraps to 0 and the
    // next id is 1 again: callers needing more ids than that must use a wider key.
    std::uint32_t NextId() { return ++_currentID; }
    // The last id handed out or recognised (0 at start), without changing anything.
    std::uint32_t PeekId() const { return _currentID; }
    // Raises the counter to id when it is lower, so the next id is above it; a lower id changes nothing.
    void Recognize(std::uint32_t id) {
        if (_currentID < id) _currentID = id;
    }
    // Back to 0: the next id is 1.
    void Reset() { _currentID = 0; }

private:
    std::uint32_t _currentID = 0;
};

}  // namespace support
