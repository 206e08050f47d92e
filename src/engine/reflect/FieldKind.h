/*
 * Sorts C++ field types into kinds at compile time. KindOf tries exact types, standard type traits
 * and the small template matchers below in turn, and the first match decides; a type that matches
 * none must be Reflected, or the build stops. Only the outer type counts, so a std::vector<Color>
 * is a List.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/AnimationCurve.h"
#include "engine/reflect/Color.h"
#include "engine/reflect/EnumCodec.h"
#include "engine/reflect/Reflected.h"
#include "engine/reflect/ResourceRef.h"

namespace engine {

// What kind of value a field holds, as the reflection helpers tell it.
enum class FieldKind {
    Bool,
    Integer,
    Float,
    String,
    // Only enumerations that declare EnumNames; one without them matches no case and fails to
    // compile.
    Enum,
    Vector,
    Rotation,
    Color,
    Curve,
    List,
    Record,
    Resource,
    ObjectRef
};

namespace detail {
// Each matcher is false for a general T and true through its partial specialization. They match
// the bare type only: a const std::vector<int> is not seen as a vector.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t N, class T, glm::qualifier Q>
struct IsGlmVector<glm::vec<N, T, Q>> : std::true_type {};
template <class T>
struct IsResourceRef : std::false_type {};
template <class T>
struct IsResourceRef<ResourceRef<T>> : std::true_type {};
template <class T>
struct IsObjectRef : std::false_type {};
template <class T>
struct IsObjectRef<Ref<T>> : std::true_type {};
}  // namespace detail

// Needs no value and runs no code at run time, so FieldInfo can store the result per field.
template <class T>
constexpr FieldKind KindOf() {
    // Must precede the integer test, because std::is_integral_v<bool> is true and a bool would
    // otherwise become an Integer.
    if constexpr (std::is_same_v<T, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_integral_v<T>)
        return FieldKind::Integer;
    else if constexpr (std::is_floating_point_v<T>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<T, std::string>)
        return FieldKind::String;
    else if constexpr (NamedEnum<T>)
        return FieldKind::Enum;
    else if constexpr (detail::IsGlmVector<T>::value)
        return FieldKind::Vector;
    else if constexpr (std::is_same_v<T, glm::quat>)
        return FieldKind::Rotation;
    else if constexpr (std::is_same_v<T, Color>)
        return FieldKind::Color;
    else if constexpr (std::is_same_v<T, AnimationCurve>)
        return FieldKind::Curve;
    else if constexpr (detail::IsVector<T>::value)
        return FieldKind::List;
    else if constexpr (detail::IsResourceRef<T>::value)
        return FieldKind::Resource;
    else if constexpr (detail::IsObjectRef<T>::value)
        return FieldKind::ObjectRef;
    else {
        // Depends on T, so it is checked only for types that reach this last branch.
        static_assert(Reflected<T>, "not a field kind");
        return FieldKind::Record;
    }
}

}  // namespace engine
