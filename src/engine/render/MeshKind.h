#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/EnumCodec.h"
#include "engine/render/Mesh.h"

namespace engine {

// The procedural meshes a MeshRenderer can show.
enum class MeshKind : std::uint8_t {
    Box,
    Cylinder,
    Cone,
    Sphere,
    Capsule,
    Disc,
    Plane,
    Board,
    Fin,
    Palm,
    RaftDeck,
    SharkBody,
    Cup,
    Coin,
    Island,
    Rock
};

constexpr auto EnumNames(MeshKind) {
    return std::to_array<EnumName<MeshKind>>({{MeshKind::Box, "Box"},
                                              {MeshKind::Cylinder, "Cylinder"},
                                              {MeshKind::Cone, "Cone"},
                                              {MeshKind::Sphere, "Sphere"},
                                              {MeshKind::Capsule, "Capsule"},
                                              {MeshKind::Disc, "Disc"},
                                              {MeshKind::Plane, "Plane"},
                                              {MeshKind::Board, "Board"},
                                              {MeshKind::Fin, "Fin"},
                                              {MeshKind::Palm, "Palm"},
                                              {MeshKind::RaftDeck, "RaftDeck"},
                                              {MeshKind::SharkBody, "SharkBody"},
                                              {MeshKind::Cup, "Cup"},
                                              {MeshKind::Coin, "Coin"},
                                              {MeshKind::Island, "Island"},
                                              {MeshKind::Rock, "Rock"}});
}

// The unit mesh of a kind (see MeshShapes.h and PropMeshes.h). `heightOverWidth` shapes the capsule
// only (its caps stay round whatever its size); other kinds ignore it.
Mesh MakeUnitMesh(MeshKind kind, float heightOverWidth = 1);

}  // namespace engine
