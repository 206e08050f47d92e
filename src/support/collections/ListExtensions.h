#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace support::Extensions {

// Exchanges the elements at a and b and answers the list; an index outside the list throws
// std::out_of_range and changes nothing.
template <class T>
std::vector<T>& Swap(std::vector<T>& list, std::size_t a, std::size_t b) {
    std::swap(list.at(a), list.at(b));
    return list;
}

// Appends other's elements in order. other may be list itself: its elements are then doubled.
template <class T, class Range>
void AddRange(std::vector<T>& list, const Range& other) {
    if (static_cast<const void*>(&other) == static_cast<const void*>(&list)) {
        const std::size_t count = list.size();
        list.reserve(count * 2);
        for (std::size_t i = 0; i < count; ++i) list.push_back(list[i]);
        return;
    }
    list.insert(list.end(), std::begin(other), std::end(other));
}

// Appends item unless the list already holds an equal element; true when it was appended.
template <class T, class U>
bool AddUnique(std::vector<T>& list, const U& item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

// AddUnique of each element of other, in order; an element repeated inside other is added once.
template <class T, class U>
void AddUnique(std::vector<T>& list, const std::vector<U>& other) {
    for (const U& item : other) AddUnique(list, item);
}

// Makes list a copy of source. An absent source leaves list as it is (absent or not); an absent list
// becomes a new list of the source's elements; an existing list is cleared, then filled, keeping its
// storage.
template <class T>
void Assign(std::optional<std::vector<T>>& list, const std::vector<T>* source) {
    if (source == nullptr) return;
    if (!list) {
        list.emplace(*source);
        return;
    }
    if (&*list == source) return;
    list->assign(source->begin(), source->end());
}

// True when some element of other equals some element of list; false when either is empty.
template <class T, class U>
bool ContainsAnyOf(const std::vector<T>& list, const std::vector<U>& other) {
    return std::any_of(other.begin(), other.end(), [&](const U& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    });
}

// The element at index when 0 <= index < size, else fallback. Answers a copy.
template <class T>
T GetOr(const std::vector<T>& list, std::ptrdiff_t index, const std::type_identity_t<T>& fallback) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return fallback;
    return list[static_cast<std::size_t>(index)];
}

// The value stored for key, else fallback; works with any map type offering find(). Answers a copy.
template <class Map, class Key>
typename Map::mapped_type GetOr(const Map& map, const Key& key, const typename Map::mapped_type& fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace support::Extensions
