/*
 * Enters five component classes in the engine's registry, each under a string equal to its class
 * name; since the string is spelled out separately, renaming a class leaves the registered name
 * unchanged.
 */
#include "game/sharks/SharkTypes.h"

#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/FieldCodecs.h"
#include "game/sharks/Health.h"
#include "game/sharks/Shark.h"
#include "game/sharks/SharkModel.h"
#include "game/sharks/SharkMotion.h"
#include "game/sharks/Unit.h"

namespace game {

void RegisterSharkTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<Health>("Health");
    ComponentTypes::Register<Unit>("Unit");
    ComponentTypes::Register<Shark>("Shark");
    ComponentTypes::Register<SharkModel>("SharkModel");
    ComponentTypes::Register<SharkMotion>("SharkMotion");
}

}  // namespace game
