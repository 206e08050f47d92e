#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failure of the window, the GL context or a GL resource, with one line saying what failed.
class RenderError : public std::runtime_error {
public:
    explicit RenderError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
