/*
 * Keeps one process-wide set of addresses, so that an object reached through several references is
 * counted once between two clears.
 */
#include "engine/reflect/ApproxMemSize.h"

#include <unordered_set>

namespace engine::detail {
namespace {

std::unordered_set<const void*>& Visited() {
    static std::unordered_set<const void*> visited;
    return visited;
}

}  // namespace

void ForgetVisited() {
    Visited().clear();
}

bool Visit(const void* object) {
    return Visited().insert(object).second;
}

}  // namespace engine::detail
