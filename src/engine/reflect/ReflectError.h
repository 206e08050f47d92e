#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Raised by reading JSON into reflected fields: the text names the file, the JSON pointer of the
// place and what was expected ("Levels/Level3.json: /components/0/spawnWidth: expected a number,
// got a string"). Resource loading catches it and logs the text; direct callers of FromJson see it.
class ReflectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A ReflectError for resources nested too deep or expanding too large. It passes through the loads
// of the resources that nest the one where it was found, so that the one line logged for the
// outermost load names the chain instead of only the nested path that did not load.
class NestingLimitError : public ReflectError {
public:
    using ReflectError::ReflectError;
};

// "a string", "a number", "an object", ...: how an error names the JSON value it found.
std::string DescribeJson(const nlohmann::json& value);

}  // namespace engine
