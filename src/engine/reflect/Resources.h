#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/reflect/FieldContext.h"
#include "engine/reflect/FileSource.h"

namespace engine {

// Resources addressed by path without extension ("Levels/Level3", "Loot/Board"), read through one
// FileSource. JSON resources (settings assets, templates; types registered in ResourceTypes) are
// loaded once per path and shared. Every miss and every broken file logs one error line to the
// platform log and answers empty, so a caller goes on. Main thread only.
class Resources {
public:
    // Extensions tried, in order, for each kind of resource.
    static constexpr const char* JSON_EXTENSIONS[] = {".json"};
    static constexpr const char* TEXT_EXTENSIONS[] = {".txt", ".json"};
    static constexpr const char* BYTES_EXTENSIONS[] = {".bytes", ".txt", ".json"};
    // The largest file read for each kind, far above any real one: a larger file is a logged error
    // found before reading it.
    static constexpr std::uint64_t MAX_JSON_BYTES = 16u << 20;
    static constexpr std::uint64_t MAX_TEXT_BYTES = 16u << 20;
    static constexpr std::uint64_t MAX_BYTES_BYTES = 64u << 20;
    // The longest chain of resources read inside each other (a template nesting a template that
    // nests another...), far above any real one and far below what the stack takes.
    static constexpr std::size_t MAX_NESTING_DEPTH = 32;
    // The most bytes of text such a chain may hold in all, checked before each nested file is parsed.
    static constexpr std::uint64_t MAX_NESTING_BYTES = 64u << 20;

    explicit Resources(std::unique_ptr<FileSource> source);

    // The shared resource of type T at `path`, loading "<path>.json" on first use. Answers null
    // (and logs the path or the file's error: file, JSON pointer, what was expected) when the path
    // is unsafe, the file is missing, no regular file, too large, nested too deep or otherwise
    // malformed; a failed load is tried again next time.
    // Raises std::logic_error when T is not a registered resource type.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Load(std::type_index(typeid(T)), path, nullptr));
    }

    // As Load, for a reference met while reading `referrer`'s document. A resource that refers back
    // to one being loaded, or one that would make the chain of resources being read longer than
    // MAX_NESTING_DEPTH or larger than MAX_NESTING_BYTES, raises ReflectError at the referrer's
    // place, naming the chain, instead of recursing.
    std::shared_ptr<const void> LoadReferenced(std::type_index type, std::string_view path,
                                               ReadContext& referrer);

    // The text of "<path>.txt" (or ".json"), or nothing (logged) when missing or unsafe.
    std::optional<std::string> LoadText(std::string_view path);
    // The bytes of "<path>.bytes" (or ".txt", ".json"), or nothing (logged) when missing or unsafe.
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // The bytes of the first "<path><extension>" found, extensions tried in order (for files of
    // their own kind, such as ".wav"), at most MAX_BYTES_BYTES; nothing (logged) when none is
    // there, it is too large or the path is unsafe.
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path,
                                                       std::span<const char* const> extensions);

    // The paths of the resources being read, outermost first, then `next` (unless empty), joined by
    // " -> ".
    std::string LoadingChain(std::string_view next) const;

    // Forgets the loaded resources; holders keep theirs alive.
    void Clear() { _loaded.clear(); }

private:
    std::shared_ptr<const void> Load(std::type_index type, std::string_view path, ReadContext* referrer);
    // The first existing "<path><extension>" and its bytes; nothing, logged, when there is none.
    std::optional<std::pair<std::string, std::vector<std::uint8_t>>> Find(
        std::string_view path, std::span<const char* const> extensions, std::uint64_t maxBytes) const;

    std::unique_ptr<FileSource> _source;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> _loaded;
    std::vector<std::string> _loading;  // the chain of resources being read, outermost first
    std::uint64_t _loadingBytes = 0;    // the bytes of their files
};

}  // namespace engine
