#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A designer-set list that templates must keep to at most MaxCount elements: a longer one is an
// error naming the file, the field and the count ("Levels/Level3.json:
// /components/0/enemySpawnTimes: expected at most 100 elements, got 100000"). It is a std::vector
// in every other way.
template <class T, std::size_t MaxCount>
class BoundedList : public std::vector<T> {
public:
    static constexpr std::size_t MAX_COUNT = MaxCount;

    using std::vector<T>::vector;
    BoundedList() = default;
    BoundedList(std::vector<T> elements) : std::vector<T>(std::move(elements)) {}
};

}  // namespace engine
