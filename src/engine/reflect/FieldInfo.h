#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/reflect/FieldKind.h"
#include "engine/reflect/Reflected.h"

namespace engine {

// One registered field of an object type Owner: its name, the type that declared it (a base of
// Owner or Owner itself), its value type and kind, and access to the value inside an Owner.
class FieldInfo {
public:
    template <class Owner, class C, class M>
    FieldInfo(std::type_identity<Owner>, std::string_view name, M C::*member)
        : _name(name),
          _owner(typeid(Owner)),
          _declaringType(typeid(C)),
          _valueType(typeid(M)),
          _kind(KindOf<M>()),
          _address([member](void* object) -> void* { return &(static_cast<Owner*>(object)->*member); }) {}

    std::string_view Name() const { return _name; }
    std::type_index DeclaringType() const { return _declaringType; }
    std::type_index ValueType() const { return _valueType; }
    FieldKind Kind() const { return _kind; }

    // The field inside `object`; null when `object` is not of the type this field was listed for
    // or M is not the field's type. The pointer lives as long as `object`.
    template <class M, class Owner>
    M* ValueIn(Owner& object) const {
        static_assert(!std::is_const_v<Owner> || std::is_const_v<M>, "a const object gives const values");
        if (typeid(Owner) != _owner || typeid(std::remove_const_t<M>) != _valueType) return nullptr;
        return static_cast<M*>(_address(const_cast<std::remove_const_t<Owner>*>(&object)));
    }

private:
    std::string_view _name;
    std::type_index _owner, _declaringType, _valueType;
    FieldKind _kind;
    std::function<void*(void*)> _address;
};

namespace detail {
template <class T>
struct FieldCollector {
    std::vector<FieldInfo> fields;
    template <class C, class M>
    void operator()(std::string_view name, M C::*member) {
        fields.emplace_back(std::type_identity<T>{}, name, member);
    }
};
}  // namespace detail

// The registered fields of T, base-most type first, built once.
template <Reflected T>
const std::vector<FieldInfo>& FieldTable() {
    static const std::vector<FieldInfo> table = [] {
        detail::FieldCollector<T> collector;
        VisitFields<T>(collector);
        return std::move(collector.fields);
    }();
    return table;
}

}  // namespace engine
