#pragma once

#include <string_view>
#include <type_traits>

namespace engine {

// A type declares its designer-set fields once:
//
//     template <class V> static void Fields(V& v) {
//         v("spawnWidth", &Level::spawnWidth);
//         v("enemySpawnTimes", &Level::enemySpawnTimes);
//     }
//
// and that one declaration serves reading JSON, writing JSON, copying live objects and the
// reflection helpers. A type that extends another reflected type starts its Fields with the base's,
// `Unit::Fields(v);`, so that the chain reads base first; a type without Fields of its own has its
// base's. Each field knows its declaring type from its member pointer.

namespace detail {
// Stands in for every visitor when asking whether a type declares Fields.
struct FieldProbe {
    template <class C, class M>
    void operator()(std::string_view, M C::*) {}
};
}  // namespace detail

template <class T>
concept Reflected = std::is_class_v<T> && requires(detail::FieldProbe& probe) {
    T::Fields(probe);
};

// Calls v(name, member) for every field of T, in declaration order.
template <Reflected T, class V>
void VisitFields(V& v) {
    T::Fields(v);
}

}  // namespace engine
