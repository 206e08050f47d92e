#pragma once

#include <memory>
#include <string>

namespace engine {

// A field that refers to another resource by path (a settings asset, a template): the path as
// written, and the shared resource it resolved to, or none when it was missing or broken.
template <class T>
class ResourceRef {
public:
    ResourceRef() = default;
    ResourceRef(std::string path, std::shared_ptr<const T> resource)
        : _path(std::move(path)), _resource(std::move(resource)) {}

    const std::string& Path() const { return _path; }
    const std::shared_ptr<const T>& Shared() const { return _resource; }
    const T* Get() const { return _resource.get(); }
    const T* operator->() const { return _resource.get(); }
    const T& operator*() const { return *_resource; }
    explicit operator bool() const { return _resource != nullptr; }

private:
    std::string _path;
    std::shared_ptr<const T> _resource;
};

}  // namespace engine
