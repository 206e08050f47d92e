#pragma once

namespace engine {

// The outside advertising SDK, as the game uses it. Main thread only.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    // The player's privacy choice: whether ads may be chosen from what is known about them.
    virtual void SetPersonalAds(bool allowed) = 0;
};

}  // namespace engine
