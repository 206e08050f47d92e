#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/reflect/FieldKind.h"
#include "engine/reflect/Reflected.h"

namespace engine {

namespace detail {
// The objects reached through references since the last top-level call. Main thread only.
void ForgetVisited();
// True the first time `object` is met since ForgetVisited.
bool Visit(const void* object);

constexpr std::size_t POINTER_SIZE = sizeof(void*);

template <class T>
std::size_t ApproxValueSize(const T& value, std::size_t bytesPerChar);

template <class T>
std::size_t ApproxElementSize() {
    if constexpr (std::is_enum_v<T>)
        return 4;
    else if constexpr (std::is_same_v<T, std::string> || IsResourceRef<T>::value || IsObjectRef<T>::value ||
                       std::is_same_v<T, AnimationCurve>)
        return POINTER_SIZE;
    else
        return sizeof(T);
}

template <class T>
struct SizeSummer {
    const T& object;
    std::size_t bytesPerChar;
    std::size_t total = 0;
    template <class C, class M>
    void operator()(std::string_view, M C::*member) {
        total += ApproxValueSize(object.*member, bytesPerChar);
    }
};

template <Reflected T>
std::size_t ApproxObjectSize(const T& object, std::size_t bytesPerChar) {
    SizeSummer<T> summer{object, bytesPerChar, 0};
    VisitFields<T>(summer);
    return summer.total;
}

template <class T>
std::size_t ApproxValueSize(const T& value, std::size_t bytesPerChar) {
    if constexpr (std::is_enum_v<T>) {
        return 4;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.size() * bytesPerChar;
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        std::size_t size = POINTER_SIZE + value.size() * ApproxElementSize<Element>();
        if constexpr (std::is_same_v<Element, std::string>) size += value.size() * bytesPerChar;
        return size;
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        return POINTER_SIZE + ApproxValueSize(value.Keys(), bytesPerChar);
    } else if constexpr (IsResourceRef<T>::value) {
        using Resource = std::remove_cvref_t<decltype(*value)>;
        if (!value || !Visit(value.Get())) return POINTER_SIZE;
        if constexpr (Reflected<Resource>) {
            return POINTER_SIZE + ApproxObjectSize(*value, bytesPerChar);
        } else {
            return POINTER_SIZE + sizeof(Resource);
        }
    } else if constexpr (IsObjectRef<T>::value) {
        return POINTER_SIZE;  // a weak handle into the world: its target is not part of this object
    } else if constexpr (Reflected<T>) {
        return ApproxObjectSize(value, bytesPerChar);
    } else {
        return sizeof(T);
    }
}
}  // namespace detail

// A rough byte count of `object` over its registered fields: an enumeration 4; a number, vector,
// rotation or colour its size; a text its length times `bytesPerChar`; a list one pointer plus its
// length times the element size (a pointer for texts, curves and references) plus, for texts, its
// length times `bytesPerChar`; a curve one pointer plus its key list; a nested record the sum of
// its fields; a resource reference one pointer plus, the first time that resource is met, its own
// count; an object reference one pointer. A null object counts one pointer; an object already met
// counts 0. `top` forgets the objects met by earlier calls, so that a fresh count starts.
template <Reflected T>
std::size_t GetApproxMemSize(const T* object, std::size_t bytesPerChar, bool top) {
    if (top) detail::ForgetVisited();
    if (!object) return detail::POINTER_SIZE;
    if (!detail::Visit(object)) return 0;
    return detail::ApproxObjectSize(*object, bytesPerChar);
}

}  // namespace engine
