#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

#include "engine/reflect/FieldInfo.h"

namespace engine {

// The fields of a table that satisfy a predicate, tested one by one as the range is walked.
// Views the table: it must outlive the range (field tables live for the whole run).
template <class Predicate>
class FilteredFields {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FieldInfo;
        using difference_type = std::ptrdiff_t;
        using pointer = const FieldInfo*;
        using reference = const FieldInfo&;

        Iterator() = default;
        Iterator(const FieldInfo* at, const FieldInfo* end, const Predicate* predicate)
            : _at(at), _end(end), _predicate(predicate) {
            Skip();
        }

        const FieldInfo& operator*() const { return *_at; }
        const FieldInfo* operator->() const { return _at; }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void Skip() {
            while (_at != _end && !(*_predicate)(*_at)) ++_at;
        }

        const FieldInfo* _at = nullptr;
        const FieldInfo* _end = nullptr;
        const Predicate* _predicate = nullptr;
    };

    FilteredFields(std::span<const FieldInfo> fields, Predicate predicate)
        : _fields(fields), _predicate(std::move(predicate)) {}

    // Iterators point into the range's own predicate: keep the range alive while walking it.
    Iterator begin() const { return Iterator(_fields.data(), _fields.data() + _fields.size(), &_predicate); }
    Iterator end() const {
        const FieldInfo* last = _fields.data() + _fields.size();
        return Iterator(last, last, &_predicate);
    }

private:
    std::span<const FieldInfo> _fields;
    Predicate _predicate;
};

}  // namespace engine
