/*
 * Turns a failed field check into a read error.
 */
#include "engine/camera/FieldCheck.h"

namespace engine::detail {

void CheckField(bool ok, ReadContext& context, std::string_view field, std::string_view expected,
                const std::string& got) {
    if (ok) return;
    // Must be alive when Fail runs, so the error points at the field.
    JsonPointer::Scope scope(context.pointer, field);
    context.Fail("expected " + std::string(expected) + ", got " + got);
}

}  // namespace engine::detail
