/*
 * Maps each mesh kind to the function that builds its unit mesh, made anew at each call and
 * returned by value.
 */
#include "engine/render/MeshKind.h"

#include "engine/render/MeshShapes.h"
#include "engine/render/PropMeshes.h"

namespace engine {

Mesh MakeUnitMesh(MeshKind kind, float heightOverWidth) {
    switch (kind) {
        case MeshKind::Box:
            return MakeBox();
        case MeshKind::Cylinder:
            return MakeCylinder();
        case MeshKind::Cone:
            return MakeCone();
        case MeshKind::Sphere:
            return MakeSphere();
        case MeshKind::Capsule:
            // The capsule is 1 wide, so the ratio is its height; MakeCapsule raises values below 1
            // to 1, which gives a sphere.
            return MakeCapsule(heightOverWidth);
        case MeshKind::Disc:
            return MakeDisc();
        case MeshKind::Plane:
            return MakePlaneGrid();
        case MeshKind::Board:
            return MakeBoard();
        case MeshKind::Fin:
            return MakeFin();
        case MeshKind::Palm:
            return MakePalm();
        case MeshKind::RaftDeck:
            return MakeRaftDeck();
        case MeshKind::SharkBody:
            return MakeSharkBody();
        case MeshKind::Cup:
            return MakeCup();
        case MeshKind::Coin:
            return MakeCoin();
        case MeshKind::Island:
            return MakeIsland();
        case MeshKind::Rock:
            return MakeRock();
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new kind lacks a case.
    return MakeBox();
}

}  // namespace engine
