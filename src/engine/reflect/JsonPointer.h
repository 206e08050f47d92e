#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The place being read, kept as a stack of keys and indices and only spelled out (RFC 6901, with
// "~0" and "~1" escapes) when an error needs it, so that reading pays no string building.
// Keys are held as views: the caller keeps the key text alive while it is on the stack.
class JsonPointer {
public:
    void Push(std::string_view key) { _tokens.emplace_back(key); }
    void Push(std::size_t index) { _tokens.emplace_back(index); }
    void Pop() { _tokens.pop_back(); }

    // "/components/0/spawnWidth"; the document itself reads "(root)".
    std::string ToString() const;

    // Pushes on construction and pops on destruction, also when an error unwinds.
    class Scope {
    public:
        template <class Token>
        Scope(JsonPointer& pointer, Token token) : _pointer(pointer) {
            _pointer.Push(token);
        }
        ~Scope() { _pointer.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonPointer& _pointer;
    };

private:
    std::vector<std::variant<std::string_view, std::size_t>> _tokens;
};

}  // namespace engine
