#pragma once

#include <string_view>

#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/FilteredFields.h"

namespace engine {

// Reflection over registered fields. C++ has no run-time reflection, so "the fields of an object"
// are the fields its type declares through Fields (which start with its base's); the type is the
// static type of the argument. There is nothing to answer for properties and methods, so
// GetAllProperties, GetAllMethods, GetProperty and GetMethod do not exist here.
class ReflectionUtility {
public:
    // The registered fields of T's type chain, base-most type first, that satisfy `predicate`
    // (called with a const FieldInfo&), produced lazily as the range is walked.
    template <Reflected T, class Predicate>
    static FilteredFields<Predicate> GetAllFields(const T&, Predicate predicate) {
        return FilteredFields<Predicate>(FieldTable<T>(), std::move(predicate));
    }

    // The first registered field of exactly that name (byte-wise comparison), or null.
    template <Reflected T>
    static const FieldInfo* GetField(const T&, std::string_view name) {
        for (const FieldInfo& field : FieldTable<T>()) {
            if (field.Name() == name) return &field;
        }
        return nullptr;
    }
};

}  // namespace engine
