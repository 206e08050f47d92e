#pragma once

#include <ostream>
#include <string>

#include "metagen/persist/PersistError.h"

namespace metagen {

// What GameData knows about the save file, for a support report. Device ids appear only as
// DeviceFingerprint texts.
struct SaveDiagnostics {
    std::string LastSaveFile;
    std::string LastSaveDeviceID;
    std::string LastSaveAppVersion;
    std::string SaveDir;
    std::string SaveFile;
    bool IsDirWritable = false;
    metagen::PersistError PersistError;
    // The fingerprint of the device id now, to compare with LastSaveDeviceID.
    std::string CurrentDeviceID;

    // False when a save was once remembered and the error is not OK; otherwise IsDirWritable.
    bool IsOk() const;

    // "last version: V, file: F, exists: True, dir writable: False, last file: L,
    // persist.error: OK, 13 bytes, device ids: A vs B." Whether SaveFile exists is looked up now.
    std::string ToString() const;
};

std::ostream& operator<<(std::ostream& out, const SaveDiagnostics& diagnostics);

}  // namespace metagen
