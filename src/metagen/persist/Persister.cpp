#include "metagen/persist/Persister.h"

#include <filesystem>
#include <random>
#include <type_traits>

#include <fmt/format.h>

#include "metagen/meta/game/AutogenBundle.h"
#include "metagen/meta/io/MsgPackDataReader.h"
#include "metagen/meta/io/MsgPackDataWriter.h"
#include "metagen/meta/sync/Meta.h"
#include "metagen/persist/Aes.h"
#include "metagen/persist/TemporaryFileLock.h"
#include "support/io/FileSystem.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/io/MemoryStream.h"
#include "support/log/Log.h"

namespace metagen {

namespace {
using support::FileSystem;

// The platform codes of "disk full" and "handle disk full" in the low 16 bits of IoError::Code.
constexpr std::uint32_t DISK_FULL = 0x70;
constexpr std::uint32_t HANDLE_DISK_FULL = 0x27;

bool IsStorageFull(const std::exception& error) {
    const auto* io = dynamic_cast<const support::IoError*>(&error);
    if (!io) return false;
    const std::uint32_t code = io->Code() & 0xFFFF;
    return code == DISK_FULL || code == HANDLE_DISK_FULL;
}

// A number in [0, 1) in its shortest decimal text, drawn from the system's entropy so that two
// processes writing beside each other never pick the same temporary name.
std::string RandomFraction() {
    std::random_device entropy;
    std::mt19937_64 generator((std::uint64_t{entropy()} << 32) | entropy());
    return fmt::format("{}", std::uniform_real_distribution<double>(0.0, 1.0)(generator));
}

void DeleteQuietly(const std::string& path) {
    try {
        FileSystem::Delete(path);
    } catch (const support::IoError&) {
        // The failure being reported matters more; a leftover is removed by the next good write.
    }
}

// Temporary files of earlier writes that a crash interrupted; one that a live writer holds (in this
// process or another) is not a leftover. They never block a write (each write picks a fresh name),
// so failing to remove one is not worth failing the write that succeeded.
void DeleteLeftovers(const std::string& file_path) {
    const std::string prefix =
        std::filesystem::path(file_path).filename().string() + std::string(Persister::TEMPORARY_INFIX);
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(FileSystem::DirectoryOf(file_path), ignored)) {
        if (entry.path().filename().string().starts_with(prefix))
            TemporaryFileLock::RemoveIfAbandoned(entry.path().string());
    }
}

template <class Made>
std::unique_ptr<Made> CreateTemporary(const std::string& path) {
    try {
        if constexpr (std::is_same_v<Made, TemporaryFileLock>)
            return std::make_unique<TemporaryFileLock>(path);
        else
            return FileSystem::CreateOrTruncate(path);
    } catch (const support::IoError& error) {
        throw support::IoError("Can't create file: " + path + " (" + error.what() + ")", error.Code(),
                               error.Errno());
    }
}

std::unique_ptr<support::FileStream> OpenSaveFile(const std::string& path) {
    try {
        return support::OpenInputFile(path, {"save file", Persister::MAX_SAVE_FILE_BYTES});
    } catch (const support::IoError& error) {
        throw support::IoError("Can't open file for read: " + path + " (" + error.what() + ")", error.Code(),
                               error.Errno());
    }
}

PersistError Load(game::DataSave& data, const std::string& file_path, const std::string& secret,
                  const AesKeys& keys) {
    if (!FileSystem::Exists(file_path)) return PersistError::Failure(PersistCode::NO_FILE, file_path);
    try {
        const auto file = OpenSaveFile(file_path);
        if (secret.empty()) {
            file->Close();
            return PersistError::Failure(PersistCode::NO_SECRET, "Sekret is empty");
        }
        support::MemoryStream plaintext;
        AES::Decrypt(*file, plaintext, secret, keys);
        plaintext.SetPosition(0);
        MsgPackDataReader reader(plaintext);
        const MetaIoError read =
            Meta::SyncSafe(MetaSyncContext::NewForRead(game::AutogenBundle::createById, reader), data);
        if (read != MetaIoError::NONE)
            return PersistError::Failure(
                PersistCode::DATA_ERR, "MsgPackDataReader read error: " + std::string(MetaIoErrorName(read)));
        return PersistError::Ok(plaintext.Position());
    } catch (const std::exception& error) {
        return PersistError::Failure(PersistCode::IO_ERR, error.what());
    }
}
}  // namespace

PersistError Persister::SaveToFile(const game::DataSave& data, const std::string& file_path,
                                   const std::string& secret, const AesKeys& keys) {
    const PersistError result = DoSaveToFile(
        data, file_path, file_path + std::string(TEMPORARY_INFIX) + RandomFraction(), secret, keys);
    support::Log::Info("Saved to file: " + file_path + ", " + result.ToString());
    return result;
}

PersistError Persister::DoSaveToFile(const game::DataSave& data, const std::string& file_path,
                                     const std::string& file_path_tmp, const std::string& secret,
                                     const AesKeys& keys) {
    if (secret.empty()) return PersistError::Failure(PersistCode::NO_SECRET, "secret is empty");
    const std::lock_guard lock(SaveLock);
    bool temporaryMade = false;
    try {
        FileSystem::CreateDirectories(FileSystem::DirectoryOf(file_path));
        FileSystem::CreateDirectories(FileSystem::DirectoryOf(file_path_tmp));

        support::MemoryStream document;
        MsgPackDataWriter writer(document);
        game::DataSave written =
            data;  // shares the games; sync needs a mutable record but writes nothing into it
        const MetaIoError serialized = Meta::SyncSafe(MetaSyncContext::NewForWrite(writer), written);
        if (serialized != MetaIoError::NONE)
            return PersistError::Failure(PersistCode::DATA_ERR,
                                         "Data write error: " + std::string(MetaIoErrorName(serialized)));

        const std::uint64_t fileBytes =
            (document.Length() + AES::BLOCK_SIZE - 1) / AES::BLOCK_SIZE * AES::BLOCK_SIZE;
        if (fileBytes > MAX_SAVE_FILE_BYTES)
            return PersistError::Failure(
                PersistCode::DATA_ERR, "Data error: " + std::to_string(fileBytes) + " bytes, more than the " +
                                           std::to_string(MAX_SAVE_FILE_BYTES) + " a save file may hold");

        // Held until after the rename, so that no other writer's clean-up takes the file meanwhile.
        const auto held = CreateTemporary<TemporaryFileLock>(file_path_tmp);
        temporaryMade = true;
        const auto file = CreateTemporary<support::FileStream>(file_path_tmp);
        document.SetPosition(0);
        // Encrypt syncs the temporary file to the device before it closes it, so the rename below
        // can never put a file in place whose bytes are not yet on the disk.
        if (AES::Encrypt(document, *file, secret, keys) == 0) {
            DeleteQuietly(file_path_tmp);
            return PersistError::Failure(PersistCode::DATA_ERR, "Data error: empty data");
        }
        // One rename replaces the old file (the directory is synced inside Move): at no moment is
        // there no save file, so a crash cannot lose the last good one.
        FileSystem::Move(file_path_tmp, file_path);
        DeleteLeftovers(file_path);
        return PersistError::Ok(document.Length());
    } catch (const std::exception& error) {
        if (temporaryMade) DeleteQuietly(file_path_tmp);
        return PersistError::Failure(
            IsStorageFull(error) ? PersistCode::IO_ERR_DISK_FULL : PersistCode::IO_ERR,
            std::string("IO write error: ") + error.what());
    }
}

PersistError Persister::LoadFromFile(game::DataSave& data, const std::string& file_path,
                                     const std::string& secret, const AesKeys& keys) {
    const PersistError result = Load(data, file_path, secret, keys);
    support::Log::Info("Loading from file: " + file_path + "(" + result.ToString() + ")");
    return result;
}

}  // namespace metagen
