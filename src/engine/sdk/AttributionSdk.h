#pragma once

#include <string_view>

namespace engine {

// One attribution SDK client, for one API key.
class AttributionClient {
public:
    virtual ~AttributionClient() = default;
    // Sends a session start; the result is the SDK's own business.
    virtual void Connect() = 0;
};

// The outside attribution SDK, as the game uses it. Main thread only.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    // The client for apiKey, made on first use and kept by the SDK (the same key gives the same
    // client). An empty key is a deployment without attribution: the client then sends nothing.
    virtual AttributionClient& GetInstance(std::string_view apiKey) = 0;
};

}  // namespace engine
