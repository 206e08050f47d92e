#pragma once

#include <cstdint>

namespace metagen {

// The base of configuration settings assets: designer-set records loaded from the game's settings
// files, not entries of the bundle. The data framework knows nothing of the engine, so this is a
// plain class; the engine's settings-asset layer takes it in by deriving an asset type from it and
// visiting Fields, the one declaration of its designer-set members.
class BaseConf {
public:
    // Each class derived from BaseConf declares its own.
    static constexpr std::int32_t TypeID = 111111;

    // Designer-set.
    std::int32_t instanceId = 0;

    virtual ~BaseConf() = default;

    std::int32_t InstanceID() const { return instanceId; }

    template <class V>
    static void Fields(V& v) {
        v("instanceId", &BaseConf::instanceId);
    }
};

}  // namespace metagen
