#pragma once

#include <memory>
#include <vector>

namespace support {

// The pool behind Extensions::RequestComponentsList: reusable lists of any element type, so that
// frequent lookups (filling a list with GetComponentsRecursive) allocate nothing in steady state.
// The pool owns every list it hands out. Process-wide, main thread only.
class ComponentsListPool {
public:
    // A free, empty list of element type T, now marked busy; a new one when none is free. The list
    // lives until Reset (if released by then) or the end of the process.
    template <class T>
    static std::vector<T>& Request() {
        return static_cast<TypedList<T>&>(Request(TypeTag<T>(), &MakeList<T>)).items;
    }

    // Empties list and marks it free for the next Request of its type; a list the pool did not hand
    // out is left alone. Releasing a free list again is harmless.
    template <class T>
    static void Release(std::vector<T>& list) {
        Release(static_cast<const void*>(&list));
    }

    // The count of lists the pool holds, busy or free.
    static std::size_t Count();
    // Drops the free lists; busy ones stay (their holders still use them) and can be released later.
    // Called between worlds.
    static void Reset();

private:
    using Tag = const void*;

    struct AnyList {
        virtual ~AnyList() = default;
        virtual void Clear() = 0;
        virtual const void* Items() const = 0;
    };
    struct Record;
    static std::vector<Record>& Records();

    template <class T>
    struct TypedList final : AnyList {
        std::vector<T> items;
        void Clear() override { items.clear(); }
        const void* Items() const override { return &items; }
    };

    // One address per element type, without run-time type information.
    template <class T>
    static Tag TypeTag() {
        static const char tag = 0;
        return &tag;
    }

    template <class T>
    static std::unique_ptr<AnyList> MakeList() {
        return std::make_unique<TypedList<T>>();
    }

    static AnyList& Request(Tag type, std::unique_ptr<AnyList> (*make)());
    static void Release(const void* items);
};

namespace Extensions {

// A free, empty list of T from the shared pool, marked busy; see ComponentsListPool::Request.
template <class T>
std::vector<T>& RequestComponentsList() {
    return ComponentsListPool::Request<T>();
}

// Empties list and gives it back to the pool; a list not from the pool is ignored.
template <class T>
void ReleaseComponentsList(std::vector<T>& list) {
    ComponentsListPool::Release(list);
}

}  // namespace Extensions

}  // namespace support
