#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Template.h"

namespace engine {

// Builds a fresh tree from a template, in the world of `parent` (or World::Current() without one),
// as the last child of `parent` (or a new root). The root keeps the template's local placement;
// every field value is copied in and every object reference inside the template points into the
// new tree; references to resources are shared with the template. The whole tree is built inside
// one World::CreationBatch, so the components' OnCreate and OnEnable run, parent first, once every
// field is set, before this returns. An empty template raises std::invalid_argument (a programming
// error: the caller did not check a load that failed). A reference whose object lacks the
// component type logs one error line naming the file and place, and stays empty.
SceneObject& Instantiate(const std::shared_ptr<const Template>& source, Transform* parent = nullptr);

// As above, with the root placed at a world position and rotation.
SceneObject& Instantiate(const std::shared_ptr<const Template>& source, const glm::vec3& position,
                         const glm::quat& rotation, Transform* parent = nullptr);

// Builds a copy of a live object's tree in its world, the same way: names, active flags, layers,
// local placements and components with their registered fields, copied through the same visitor.
// References into the original tree point into the copy; references outside it stay as they are.
// Run-time state that is not a registered field is not copied. A component of an unregistered type
// is left out of the copy, with one error line naming it and the object.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);

}  // namespace engine
