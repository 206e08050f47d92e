/*
 * Turns extensionless resource paths into typed JSON resources, text or raw bytes, reading through
 * one FileSource. A typed load can recurse: the registered loader reads the document's fields, and
 * a reference among them comes back through LoadReferenced with its reading context. The stack of
 * paths being loaded and their running byte total are shared by that recursion and bound it, while
 * finished resources are kept and shared. Refused paths and failed reads are logged and give an
 * empty result.
 */
#include "engine/reflect/Resources.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/JsonDocument.h"
#include "engine/reflect/ReflectError.h"
#include "engine/reflect/ResourcePath.h"
#include "engine/reflect/ResourceTypes.h"
#include "support/io/IoErrors.h"
#include "support/log/PlatformLog.h"

namespace engine {
namespace {

// Returns true when the caller must stop; the error line is already logged then.
bool Refuse(std::string_view path) {
    if (IsSafeResourcePath(path)) return false;
    support::PlatformLog::Error(
        "Resource path refused, it must be relative and stay inside the resource folder: \"" +
        std::string(path) + "\"");
    return true;
}

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

Resources::Resources(std::unique_ptr<FileSource> source) : _source(std::move(source)) {}

std::shared_ptr<const void> Resources::LoadReferenced(std::type_index type, std::string_view path,
                                                      ReadContext& referrer) {
    return Load(type, path, &referrer);
}

std::shared_ptr<const void> Resources::Load(std::type_index type, std::string_view path,
                                            ReadContext* referrer) {
    // An unregistered type raises out of Load, before the path is even checked, rather than being
    // logged like a bad file.
    const ResourceTypes::Entry* entry = ResourceTypes::Find(type);
    if (!entry) throw std::logic_error(std::string("no resource type is registered for ") + type.name());
    if (Refuse(path)) return nullptr;
    // The type is part of the key, so one path loaded as two types gives two separate resources.
    const auto key = std::make_pair(std::string(path), type);
    if (const auto loaded = _loaded.find(key); loaded != _loaded.end()) return loaded->second;

    // Only the path is compared, not the type. If A refers to B and B back to A, the error is
    // raised into B's loader: B's load logs it and gives null, and A goes on with an empty
    // reference.
    if (std::find(_loading.begin(), _loading.end(), key.first) != _loading.end()) {
        const std::string chain = LoadingChain(path);
        if (referrer)
            referrer->Fail("expected a resource that does not refer back to itself, got the cycle " + chain);
        support::PlatformLog::Error("Resource refers back to itself: " + chain);
        return nullptr;
    }
    // A resource already loaded returned above, so depth counts only for one that must still be
    // read.
    if (referrer && _loading.size() >= MAX_NESTING_DEPTH)
        throw NestingLimitError(referrer->Where() + ": expected resources nested at most " +
                                std::to_string(MAX_NESTING_DEPTH) + " deep, got the chain " +
                                LoadingChain(path));

    try {
        const auto found = Find(path, JSON_EXTENSIONS, MAX_JSON_BYTES);
        if (!found) return nullptr;
        const auto& [file, bytes] = *found;
        // Checked before parsing: every document of the chain stays parsed while the ones it refers
        // to are read.
        if (referrer && _loadingBytes + bytes.size() > MAX_NESTING_BYTES)
            throw NestingLimitError(referrer->Where() + ": expected resources nested with at most " +
                                    std::to_string(MAX_NESTING_BYTES) +
                                    " bytes of text in all, got more through " + LoadingChain(path));
        const nlohmann::json document = ParseJson(AsText(bytes), file);
        ReadContext context{file, this, {}, nullptr, bytes.size()};
        _loading.push_back(key.first);
        const std::uint64_t size = bytes.size();
        _loadingBytes += size;
        // Has to run on success and on error alike: a path left on the stack would make its next
        // load look like a cycle.
        const auto done = [this, size] {
            _loading.pop_back();
            _loadingBytes -= size;
        };
        std::shared_ptr<const void> resource;
        try {
            resource = entry->load(document, context);
        } catch (...) {
            done();
            throw;
        }
        done();
        // Reached only when the loader did not raise, so a failed load is tried, and logged, again
        // on the next request.
        _loaded.emplace(key, resource);
        return resource;
    } catch (const NestingLimitError& error) {
        // Caught ahead of its base ReflectError and passed up through each referring load, until
        // one without a referrer logs it.
        if (referrer) throw;
        support::PlatformLog::Error(error.what());
    } catch (const ReflectError& error) {
        support::PlatformLog::Error(error.what());
    } catch (const support::IoError& error) {
        support::PlatformLog::Error(error.what());
    }
    return nullptr;
}

// Joins the paths in loading order, then the one about to load: with A and B loading, A gives "A
// -> B -> A".
std::string Resources::LoadingChain(std::string_view next) const {
    std::string chain;
    const auto append = [&chain](std::string_view path) {
        if (path.empty()) return;
        if (!chain.empty()) chain += " -> ";
        chain += path;
    };
    for (const std::string& loading : _loading) append(loading);
    append(next);
    return chain;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (Refuse(path)) return std::nullopt;
    try {
        // Text and bytes are not kept, so each call reads the file again.
        if (auto found = Find(path, TEXT_EXTENSIONS, MAX_TEXT_BYTES)) return AsText(found->second);
    } catch (const support::IoError& error) {
        support::PlatformLog::Error(error.what());
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    return LoadBytes(path, BYTES_EXTENSIONS);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path,
                                                              std::span<const char* const> extensions) {
    if (Refuse(path)) return std::nullopt;
    try {
        if (auto found = Find(path, extensions, MAX_BYTES_BYTES)) return std::move(found->second);
    } catch (const support::IoError& error) {
        support::PlatformLog::Error(error.what());
    }
    return std::nullopt;
}

// The first extension with a file wins, so their order matters: given ".a" and ".b", "Icons/Hat"
// tries "Icons/Hat.a" first. An error raised by the source ends the search. A miss is logged here,
// so callers just return empty.
std::optional<std::pair<std::string, std::vector<std::uint8_t>>> Resources::Find(
    std::string_view path, std::span<const char* const> extensions, std::uint64_t maxBytes) const {
    for (const char* extension : extensions) {
        std::string file = std::string(path) + extension;
        if (auto bytes = _source->Read(file, maxBytes))
            return std::make_pair(std::move(file), std::move(*bytes));
    }
    support::PlatformLog::Error("Resource not found: " + std::string(path));
    return std::nullopt;
}

}  // namespace engine
