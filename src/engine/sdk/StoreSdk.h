#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The outside store of in-game purchases, as the game uses it. Main thread only.
class StoreSdk {
public:
    // The ids of the items given back; empty when there was nothing to restore.
    using RestoreCallback = std::function<void(const std::vector<std::string>& restored)>;

    virtual ~StoreSdk() = default;

    // Asks for the player's earlier purchases; `done` is called once with the answer.
    virtual void RestorePurchases(RestoreCallback done) = 0;
};

}  // namespace engine
