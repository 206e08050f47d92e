#pragma once

#include <functional>

namespace engine {

// The outside social SDK, as the game uses it. Main thread only.
class SocialSdk {
public:
    using InitCallback = std::function<void()>;
    // Called with false when the SDK's own screens cover the game and true when they leave.
    using HideCallback = std::function<void(bool isGameShown)>;

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Starts initialising; onInit is called once it has finished, successfully or not (ask
    // IsInitialized). onHide may be called at any later time. An empty onAuth asks for no
    // authorisation step.
    virtual void Init(InitCallback onInit, HideCallback onHide, InitCallback onAuth = {}) = 0;
    // Reports that the application was activated.
    virtual void ActivateApp() = 0;
};

}  // namespace engine
