/*
 * Binds the names that templates and assets use to the environment's C++ types.
 */
#include "engine/environment/EnvironmentTypes.h"

#include "engine/environment/DirectionalLight.h"
#include "engine/environment/SkyGradient.h"
#include "engine/environment/WaterSurface.h"
#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/SettingsAsset.h"

namespace engine {

void RegisterEnvironmentTypes() {
    ComponentTypes::Register<DirectionalLight>("DirectionalLight");
    ComponentTypes::Register<WaterSurface>("WaterSurface");
    // A plain struct rather than a Component, so it registers as a settings asset.
    RegisterSettingsAsset<SkyGradient>("SkyGradient");
}

}  // namespace engine
