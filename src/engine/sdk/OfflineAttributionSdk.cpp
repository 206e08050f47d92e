/*
 * Hands out one client per distinct key from a map it owns; the clients raise the SDK's shared
 * connect counter through a reference, so they must not be used after the SDK is gone.
 */
#include "engine/sdk/OfflineAttributionSdk.h"

#include <fmt/format.h>

#include "support/log/PlatformLog.h"

namespace engine {

class OfflineAttributionSdk::Client final : public AttributionClient {
public:
    Client(OfflineAttributionSdk& sdk, std::size_t keyLength) : _sdk(sdk), _keyLength(keyLength) {}

    void Connect() override {
        // Counted before the key check, so a skipped connect raises the count too.
        ++_sdk._connects;
        if (_keyLength == 0)
            support::PlatformLog::Info("Attribution SDK (offline): Connect skipped, no API key is set");
        else
            support::PlatformLog::Info(
                fmt::format("Attribution SDK (offline): Connect with a key of {0} characters", _keyLength));
    }

private:
    OfflineAttributionSdk& _sdk;
    std::size_t _keyLength;
};

// Defined here, where Client is complete, because destroying the map's unique_ptr values needs the
// full type.
OfflineAttributionSdk::OfflineAttributionSdk() = default;
OfflineAttributionSdk::~OfflineAttributionSdk() = default;

AttributionClient& OfflineAttributionSdk::GetInstance(std::string_view apiKey) {
    auto found = _clients.find(apiKey);
    if (found == _clients.end())
        found = _clients.emplace(std::string(apiKey), std::make_unique<Client>(*this, apiKey.size())).first;
    return *found->second;
}

}  // namespace engine
