#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/StaticState.h"

namespace engine {

// The components of type T that are enabled now, in the order they were last enabled, each with
// the serial of that enabling (later enablings have higher serials). T adds itself in OnEnable and
// removes itself in OnDisable, which always runs before it is destroyed, so the pointers stay valid.
// Emptied with every world. Main thread only.
template <class T>
class LiveList {
public:
    struct Entry {
        T* item;
        std::uint64_t serial;
    };

    static void Add(T& item) {
        State& state = Get();
        Remove(item);
        state.entries.push_back({&item, ++state.serial});
    }
    static void Remove(T& item) {
        std::erase_if(Get().entries, [&](const Entry& entry) { return entry.item == &item; });
    }
    static const std::vector<Entry>& Entries() { return Get().entries; }

private:
    struct State {
        std::vector<Entry> entries;
        std::uint64_t serial = 0;
    };
    static State& Get() {
        static State state;
        static const std::uint64_t RESET = StaticState::Register([] { state = State(); });
        static_cast<void>(RESET);
        return state;
    }
};

}  // namespace engine
