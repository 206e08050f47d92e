#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/reflect/JsonPointer.h"

namespace engine {

class Component;
class Resources;
class SceneObject;
struct ReadContext;

// Takes the object references ({"ref": "<path>"}) met while reading a template's field values; they
// are resolved once the whole tree is known. `ref` is the address of the Ref being read.
class ObjectRefReader {
public:
    virtual void Add(const void* ref, std::string path, const ReadContext& where) = 0;

protected:
    ~ObjectRefReader() = default;
};

// Tells where a copied Ref lands. `ref` is the address of the source Ref, `target` what it reads.
class ObjectRefMapper {
public:
    // The object the copy refers to, or null.
    virtual SceneObject* MapObject(const void* ref, SceneObject* target) const = 0;
    // For a set Ref to a component: the component the copy refers to, or null.
    virtual Component* MapComponent(const void* ref, Component* target) const = 0;
    // A Ref whose object lacks the component type it names: logs the place, the copy stays empty.
    virtual void ReportMissing(const void* ref, std::type_index componentType) const = 0;

protected:
    ~ObjectRefMapper() = default;
};

// Paths of the objects of a tree being written, from its root ("" for the root itself).
class ObjectPathWriter {
public:
    // Nothing for an object outside the tree or one its path would not find again.
    virtual std::optional<std::string> PathOf(const SceneObject& object) const = 0;

protected:
    ~ObjectPathWriter() = default;
};

// What reading one document needs: the file name and place for errors, the registry that resolves
// references to other resources and, in templates, the taker of object references (none: such
// references are an error).
struct ReadContext {
    std::string_view file;
    Resources* resources = nullptr;
    JsonPointer pointer;
    ObjectRefReader* objectRefs = nullptr;
    // The length of the document's text, where it came from a file (0 otherwise).
    std::uint64_t bytes = 0;

    // Raise ReflectError "<file>: <pointer>: expected <expected>, got <kind of got>".
    [[noreturn]] void FailExpected(std::string_view expected, const nlohmann::json& got) const;
    // Raise ReflectError "<file>: <pointer>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;
    // "<file>: <pointer>", as the start of a message.
    std::string Where() const;
};

// What writing needs: the place being written, for errors, and the paths of referenced objects.
struct WriteContext {
    JsonPointer pointer;
    const ObjectPathWriter* objectPaths = nullptr;

    // Raise ReflectError "<pointer>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;
};

// What copying fields needs: where object references land (none: they are copied as they are).
struct CopyContext {
    const ObjectRefMapper* objectRefs = nullptr;
};

}  // namespace engine
