#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Handle.h"

namespace engine {

// Raised when an empty Ref is dereferenced: a programming error, like following a null pointer.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A weak reference to a scene object or component (anything Tracked). It never keeps its target
// alive and reads as empty once the target is freed. Destroy frees at the end of the frame, so a
// Ref to an object destroyed this frame still reads as set until the frame's end-of-frame
// destruction has run (test IsPendingDestroy() to tell). Copying is cheap: a pointer and a
// generation-checked slot; reading costs one table lookup. T may be incomplete where a Ref<T> is
// only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _id = static_cast<const Tracked*>(target)->Handle();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    // The target, or null once it is freed or when never set.
    T* Get() const { return HandleTable::IsAlive(_id) ? _target : nullptr; }
    // The target; raises EmptyRefError when the Ref reads empty.
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { *this = Ref(); }

    // The target as U when it is one (dynamic_cast), else an empty Ref.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Two Refs are equal when they read the same target; every empty Ref equals every other.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) throw EmptyRefError("Ref is empty: its target was destroyed or never set");
        return target;
    }

    T* _target = nullptr;
    HandleId _id;
};

}  // namespace engine
