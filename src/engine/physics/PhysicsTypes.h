#pragma once

namespace engine {

// Registers the collider components with the template layer: "SphereCollider", "BoxCollider" and
// "CapsuleCollider". Takes effect at once; calling it again changes nothing. Call before the first
// template that uses them loads.
void RegisterPhysicsTypes();

}  // namespace engine
