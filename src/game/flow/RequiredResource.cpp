#include "game/flow/RequiredResource.h"

#include "game/flow/GameResources.h"
#include "game/flow/StartupError.h"
#include "support/log/PlatformLog.h"

namespace game {
namespace {

// The resource layer logs why a load failed and answers empty; the line it logged is the one to
// stop with.
template <class Load>
auto Require(std::string_view path, Load load) {
    support::PlatformLog::Capture log;
    auto loaded = load(GameResources::Get());
    if (!loaded) {
        std::string line = std::string(path) + ": cannot be loaded";
        for (const auto& logged : log.Lines())
            if (logged.level == support::LogLevel::Error) line = logged.text;
        throw StartupError(line);
    }
    return loaded;
}

}  // namespace

std::shared_ptr<const engine::Template> RequireTemplate(std::string_view path) {
    return Require(path,
                   [&](engine::Resources& resources) { return resources.Load<engine::Template>(path); });
}

std::vector<std::uint8_t> RequireBytes(std::string_view path) {
    return *Require(path, [&](engine::Resources& resources) { return resources.LoadBytes(path); });
}

}  // namespace game
