/*
 * Judges and prints a filled diagnostics record; the verdict uses stored fields only, while the
 * text also asks the disk, so two prints of one record can differ.
 */
#include "metagen/persist/SaveDiagnostics.h"

#include <fmt/format.h>

#include "support/io/FileSystem.h"

namespace metagen {

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

bool SaveDiagnostics::IsOk() const {
    // An error counts only once a save was remembered: NO_FILE with an empty LastSaveFile still
    // passes when the directory is writable.
    if (!LastSaveFile.empty() && !PersistError.IsOk()) return false;
    return IsDirWritable;
}

std::string SaveDiagnostics::ToString() const {
    return fmt::format(
        "last version: {}, file: {}, exists: {}, dir writable: {}, last file: {}, persist.error: {}, device "
        "ids: {} vs {}.",
        LastSaveAppVersion, SaveFile, BoolText(support::FileSystem::Exists(SaveFile)),
        BoolText(IsDirWritable), LastSaveFile, PersistError.ToString(), LastSaveDeviceID, CurrentDeviceID);
}

std::ostream& operator<<(std::ostream& out, const SaveDiagnostics& diagnostics) {
    return out << diagnostics.ToString();
}

}  // namespace metagen
