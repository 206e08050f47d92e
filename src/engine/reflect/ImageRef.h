#pragma once

#include <string>

namespace engine {

// A field that names a picture (an icon, a sprite) by resource path, without extension, as every
// resource is named. Nothing is loaded when it is read: there is no renderer yet, and the renderer
// is the one that will turn the path into a texture (the image file found through the file source).
// Until then the path is all an image field honestly holds. Empty: no picture.
class ImageRef {
public:
    ImageRef() = default;
    // `path` must be a safe resource path (IsSafeResourcePath) or empty; the codec checks it.
    explicit ImageRef(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const ImageRef&) const = default;

private:
    std::string _path;
};

}  // namespace engine
