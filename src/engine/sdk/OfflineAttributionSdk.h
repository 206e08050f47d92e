#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/sdk/AttributionSdk.h"

namespace engine {

// The attribution SDK without a network: every connect is counted and logged on the platform log,
// by the key's length only, never the key itself.
class OfflineAttributionSdk final : public AttributionSdk {
public:
    OfflineAttributionSdk();
    ~OfflineAttributionSdk() override;

    AttributionClient& GetInstance(std::string_view apiKey) override;

    // Connects made through every client so far.
    std::int32_t ConnectCount() const { return _connects; }

private:
    class Client;
    std::map<std::string, std::unique_ptr<Client>, std::less<>> _clients;
    std::int32_t _connects = 0;
};

}  // namespace engine
