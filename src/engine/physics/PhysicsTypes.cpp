/*
 * Binds the three collider classes to the strings the template layer knows them by; changing a
 * string breaks templates that use the old one.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/ComponentTypes.h"

namespace engine {

void RegisterPhysicsTypes() {
    ComponentTypes::Register<SphereCollider>("SphereCollider");
    ComponentTypes::Register<BoxCollider>("BoxCollider");
    ComponentTypes::Register<CapsuleCollider>("CapsuleCollider");
}

}  // namespace engine
