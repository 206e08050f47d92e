/*
 * Composes the message for the base class and keeps the pointer apart for callers; the root's
 * empty pointer becomes "/" in both.
 */
#include "metagen/meta/json/JsonRecordError.h"

namespace metagen {

namespace {
std::string Describe(std::string_view recordClass, std::string_view field, const std::string& pointer,
                     const std::string& problem) {
    std::string text(recordClass);
    // Whole-object and unknown-key errors pass no field, so the text starts with the record class
    // alone.
    if (!field.empty()) text += "." + std::string(field);
    return text + " at " + (pointer.empty() ? "/" : pointer) + ": " + problem;
}
}  // namespace

JsonRecordError::JsonRecordError(std::string_view recordClass, std::string_view field,
                                 const std::string& pointer, const std::string& problem)
    : MetagenError(Describe(recordClass, field, pointer, problem)),
      _pointer(pointer.empty() ? "/" : pointer) {}

}  // namespace metagen
