#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

namespace support {

// One read-write Value over a getter and a setter, so that code written against a plain value can
// read and write a property that lives elsewhere (a preference, a component's field).
template <class T>
class ValueWrapper {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Both callbacks are required; an empty one throws std::invalid_argument here rather than
    // std::bad_function_call later.
    ValueWrapper(Getter getter, Setter setter) : _getter(std::move(getter)), _setter(std::move(setter)) {
        if (!_getter || !_setter)
            throw std::invalid_argument("ValueWrapper needs both a getter and a setter");
    }

    // Calls the getter each time: the value is never cached.
    T Value() const { return _getter(); }
    // Calls the setter at once.
    void Value(const T& value) { _setter(value); }

private:
    Getter _getter;
    Setter _setter;
};

}  // namespace support
