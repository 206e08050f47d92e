#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "metagen/meta/game/DataSave.h"
#include "metagen/persist/AesKeys.h"
#include "metagen/persist/PersistError.h"

namespace metagen {

// Writes a save document to one file and reads it back (layout: docs/save-files.md). The document
// is the MessagePack of a DataSave, encrypted by AES with the caller's password and the
// deployment's keys. No operation raises: every outcome, failures included, is a PersistError.
//
// A write is crash-safe: it goes to a temporary file beside the save file, which is synced to the
// device and then renamed over the save file in one step, and the directory is synced. A crash at
// any moment leaves the old save file or the complete new one, never neither and never half of
// one. Writes in one process are serialized by SaveLock; reads take no lock. Files are created
// private to the user (0600).
//
// Writers in several processes may save the same file side by side: each holds an advisory lock
// (flock) on its temporary file from its creation to the rename, and the clean-up of leftovers
// removes only temporary files that no live writer holds. A crashed writer's lock ends with it.
class Persister {
public:
    // Held for the whole of every write.
    static inline std::mutex SaveLock;

    // The temporary file of a write is file_path + TEMPORARY_INFIX + a random number in [0, 1).
    static constexpr std::string_view TEMPORARY_INFIX = ".~";
    // The largest save file read, far above any real save; a save whose file would be larger is not
    // written, so that every save written can be read back.
    static constexpr std::uint64_t MAX_SAVE_FILE_BYTES = 16u << 20;

    // DoSaveToFile through a fresh temporary path, then the info line
    // "Saved to file: <file_path>, <result>".
    static PersistError SaveToFile(const game::DataSave& data, const std::string& file_path,
                                   const std::string& secret, const AesKeys& keys);

    // Writes data to file_path through file_path_tmp, which must lie in the same file system. Answers
    // OK with the serialized document's length once the new file is in place and durable;
    // NO_SECRET ("secret is empty") touching nothing; DATA_ERR when the document cannot be
    // serialized ("Data write error: <MetaIoError>"), is empty ("Data error: empty data") or would make
    // a file over MAX_SAVE_FILE_BYTES ("Data error: N bytes, more than ..."), leaving the save file as
    // it was; IO_ERR, or IO_ERR_DISK_FULL for a full disk or quota, with
    // "IO write error: <reason>" when a file operation or the cipher fails, leaving the save file as
    // it was. A failed write removes its temporary file when it can. After a successful write,
    // leftovers of earlier interrupted writes of this save file (names file_path + TEMPORARY_INFIX
    // + anything) are removed, but never one that a live writer holds.
    static PersistError DoSaveToFile(const game::DataSave& data, const std::string& file_path,
                                     const std::string& file_path_tmp, const std::string& secret,
                                     const AesKeys& keys);

    // Reads file_path into data. Answers OK with the document's length (the zero padding after it
    // is not counted); NO_FILE, described by file_path, when nothing is there; NO_SECRET ("Sekret is
    // empty");
    // DATA_ERR ("MsgPackDataReader read error: <MetaIoError>") when the plaintext is not a save
    // document, as with another password or other keys, and data then holds what the failed read
    // left in it; IO_ERR with the reason naming the path when the file cannot be read, is no
    // regular file (a FIFO, a device, a directory: refused without blocking), holds more than
    // MAX_SAVE_FILE_BYTES (refused before reading) or is not whole cipher blocks. Memory stays
    // bounded by the file's size. Logs "Loading from file: <file_path>(<result>)".
    static PersistError LoadFromFile(game::DataSave& data, const std::string& file_path,
                                     const std::string& secret, const AesKeys& keys);
};

}  // namespace metagen
