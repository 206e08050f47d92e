#pragma once

namespace engine {

// Registers the environment's types with the template layer: the components "DirectionalLight"
// and "WaterSurface" and the settings asset "SkyGradient". Takes effect at once; calling it again
// changes nothing. Call before the first template or asset that uses them loads.
void RegisterEnvironmentTypes();

}  // namespace engine
