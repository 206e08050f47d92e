#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Identity of one live engine object: a slot of the process-wide handle table and the generation
// the slot had when the object took it. Generation 0 never names a live object.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const HandleId&) const = default;
};

// Slots for the identities of scene objects and components. A slot's generation moves on when its
// object is freed, so every handle taken earlier reads as dead from then on, even after the slot is
// reused. The table outlives every world, so a handle kept past its world reads as dead too.
// Main thread only.
class HandleTable {
public:
    // A fresh identity; reuses freed slots first.
    static HandleId Acquire();
    // Ends the identity at once: IsAlive answers false for it from now on. Unknown ids are ignored.
    static void Release(HandleId id);
    static bool IsAlive(HandleId id) {
        return id.generation != 0 && id.index < _generations.size() &&
               _generations[id.index] == id.generation;
    }

private:
    static inline std::vector<std::uint32_t> _generations;
    static inline std::vector<std::uint32_t> _free;
};

// Base of everything a Ref may point at: it holds its identity from construction to destruction.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    HandleId Handle() const { return _handle; }

protected:
    Tracked() : _handle(HandleTable::Acquire()) {}
    ~Tracked() { HandleTable::Release(_handle); }

private:
    HandleId _handle;
};

}  // namespace engine
