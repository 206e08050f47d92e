#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// A multicast event: handlers are called synchronously, in subscription order, by Raise. A raise
// walks a snapshot of the subscribers taken when it starts, so a handler may subscribe, unsubscribe
// or raise the same event again: a handler added meanwhile is first called by the next raise, one
// removed meanwhile is still called by the raises already under way. A subscriber that is a scene
// object or component (Tracked) and has been freed is skipped (it still counts until removed).
// The event itself may be destroyed by one of its handlers. Subscribing the same handler twice
// calls it twice. Main thread only.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Subscribes object's method; unsubscribe with the same object and method.
    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        Entry entry{
            [object, method](Args... args) { (object->*method)(args...); }, object, KeyOf(method), 0, {}};
        if constexpr (std::is_base_of_v<Tracked, T>)
            entry.subscriber = static_cast<const Tracked*>(object)->Handle();
        Mutable().push_back(std::move(entry));
    }
    // Subscribes a callable; answers the token that unsubscribes it.
    std::uint64_t Add(Handler handler) {
        Mutable().push_back(Entry{std::move(handler), nullptr, {}, _nextToken, {}});
        return _nextToken++;
    }

    // Removes the latest subscription of object's method; false when there is none.
    template <class T>
    bool Remove(T* object, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        return RemoveLast([&](const Entry& entry) { return entry.object == object && entry.method == key; });
    }
    // False for an unknown or already removed token.
    bool Remove(std::uint64_t token) {
        return token != 0 && RemoveLast([token](const Entry& entry) { return entry.token == token; });
    }

    void Clear() {
        if (_entries) Mutable().clear();
    }
    std::size_t Count() const { return _entries ? _entries->size() : 0; }

    // Calls every subscriber of the snapshot with the arguments. An exception from a handler stops
    // the raise and comes out of it.
    void Raise(Args... args) const {
        const std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.subscriber.generation != 0 && !HandleTable::IsAlive(entry.subscriber)) continue;
            entry.call(args...);
        }
    }

private:
    // Member-function pointers compare only within one type; their bytes identify them across types.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        Handler call;
        const void* object;
        MethodKey method;
        std::uint64_t token;
        HandleId subscriber;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey), "member-function pointer larger than expected");
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    // Copy on write: a raise under way keeps its own reference to the list it walks.
    std::vector<Entry>& Mutable() {
        if (!_entries)
            _entries = std::make_shared<std::vector<Entry>>();
        else if (_entries.use_count() > 1)
            _entries = std::make_shared<std::vector<Entry>>(*_entries);
        return *_entries;
    }

    template <class Match>
    bool RemoveLast(Match match) {
        if (!_entries) return false;
        for (std::size_t i = _entries->size(); i-- > 0;)
            if (match((*_entries)[i])) {
                auto& entries = Mutable();
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }

    std::shared_ptr<std::vector<Entry>> _entries;
    std::uint64_t _nextToken = 1;
};

}  // namespace engine
