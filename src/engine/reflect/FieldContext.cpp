/*
 * Builds the messages of reading and writing errors and throws them as ReflectError, with the
 * place taken from the context's current pointer.
 */
#include "engine/reflect/FieldContext.h"

#include "engine/reflect/ReflectError.h"

namespace engine {

void ReadContext::FailExpected(std::string_view expected, const nlohmann::json& got) const {
    Fail(std::string("expected ").append(expected).append(", got ").append(DescribeJson(got)));
}

void ReadContext::Fail(std::string_view problem) const {
    throw ReflectError(Where().append(": ").append(problem));
}

std::string ReadContext::Where() const {
    std::string text;
    // Without a file name the message starts at the pointer, with no stray colon before it.
    if (!file.empty()) text.append(file).append(": ");
    return text.append(pointer.ToString());
}

void WriteContext::Fail(std::string_view problem) const {
    throw ReflectError(pointer.ToString().append(": ").append(problem));
}

}  // namespace engine
