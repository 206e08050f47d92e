#pragma once

#include <cstdint>

#include "engine/sdk/SocialSdk.h"

namespace engine {

class World;

// The social SDK without a network: logs every call on the platform log and finishes initialising
// in the next frame of the current world (at its Input stage), calling onInit then. Init while an
// initialisation is under way replaces its callbacks. Hide events never come.
class OfflineSocialSdk final : public SocialSdk {
public:
    ~OfflineSocialSdk() override;

    bool IsInitialized() const override { return _initialized; }
    // Raises support::VerificationError when no world is alive: there is no next frame.
    void Init(InitCallback onInit, HideCallback onHide, InitCallback onAuth = {}) override;
    void ActivateApp() override;

    std::int32_t ActivationCount() const { return _activations; }

private:
    void Finish();

    bool _initialized = false;
    std::int32_t _activations = 0;
    InitCallback _onInit;
    HideCallback _onHide;
    World* _world = nullptr;
    std::uint64_t _token = 0;
};

}  // namespace engine
