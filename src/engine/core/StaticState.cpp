#include "engine/core/StaticState.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct Entry {
    std::uint64_t token;
    StaticState::Reset reset;
};

// Function-local, so that registration from other files' static initialisers finds it built.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
std::uint64_t nextToken = 1;
}  // namespace

std::uint64_t StaticState::Register(Reset reset) {
    Entries().push_back({nextToken, std::move(reset)});
    return nextToken++;
}

void StaticState::Unregister(std::uint64_t token) {
    std::erase_if(Entries(), [token](const Entry& entry) { return entry.token == token; });
}

void StaticState::ResetAll() {
    // A reset may register another; index so that growth cannot invalidate the walk.
    auto& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].reset();
}

}  // namespace engine
