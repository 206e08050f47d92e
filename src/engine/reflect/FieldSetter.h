#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/FieldCodecs.h"

namespace engine {

class Component;

// One field value of a template, read once when the template loads and copied into every
// instance's component. It owns the value it read; object references inside that value were
// recorded by address while reading and are given the node of the template they name (relative to
// the root of the template file that declared the value) once the whole tree is known.
class FieldSetter : public ObjectRefReader {
public:
    struct RefSlot {
        const void* ref;
        std::string path;
        std::string where;       // "<file>: <pointer>" of the reference, for errors
        std::int32_t node = -1;  // filled once the tree is known
    };

    virtual ~FieldSetter() = default;

    // Copies the value into `target`, which must be of the component type the setter was read for.
    virtual void Apply(Component& target, CopyContext& context) const = 0;

    void Add(const void* ref, std::string path, const ReadContext& where) override {
        _refs.push_back({ref, std::move(path), where.Where(), -1});
    }
    std::vector<RefSlot>& Refs() { return _refs; }
    // The slot of the reference at that address, or null when the value read none there.
    const RefSlot* FindRef(const void* ref) const {
        for (const RefSlot& slot : _refs) {
            if (slot.ref == ref) return &slot;
        }
        return nullptr;
    }

private:
    std::vector<RefSlot> _refs;
};

// The setter of one member of component type T.
template <class T, class C, class M>
class MemberSetter final : public FieldSetter {
public:
    explicit MemberSetter(M C::*member) : _member(member) {}

    // Reads the value in place, so that the addresses recorded for its references stay valid.
    void Read(const nlohmann::json& json, ReadContext& context) {
        ObjectRefReader* outer = context.objectRefs;
        context.objectRefs = this;
        ReadField(json, _value, context);
        context.objectRefs = outer;
    }

    void Apply(Component& target, CopyContext& context) const override {
        CopyField(_value, static_cast<T&>(target).*_member, context);
    }

private:
    M C::*_member;
    M _value{};
};

}  // namespace engine
