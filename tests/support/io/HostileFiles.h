#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/json/JsonDocument.h"

namespace support::testing {

// What a hostile user can leave where a reader expects one of its files, with a fragment of the
// error each must give.
enum class HostileFile { Fifo, LinkToDevZero, Directory, OverLimit, NestedTooDeep };

struct HostileCase {
    HostileFile kind;
    const char* name;
    const char* errorFragment;
};

inline const std::vector<HostileCase>& HostileCases() {
    static const std::vector<HostileCase> cases{
        {HostileFile::Fifo, "Fifo", "is a FIFO, not a regular file"},
        {HostileFile::LinkToDevZero, "LinkToDevZero", "is a character device, not a regular file"},
        {HostileFile::Directory, "Directory", "is a directory, not a regular file"},
        {HostileFile::OverLimit, "OverLimit", "such a file may have"},
        {HostileFile::NestedTooDeep, "NestedTooDeep", "nested deeper than 256 levels"},
    };
    return cases;
}

// The cases for a reader of files that are not JSON: all but NestedTooDeep.
inline std::vector<HostileCase> NonJsonHostileCases() {
    std::vector<HostileCase> cases = HostileCases();
    cases.pop_back();
    return cases;
}

// `levels` nested arrays inside the object key "a": {"a":[[...]]}.
inline std::string NestedJson(std::size_t levels) {
    return "{\"a\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
}

// Puts the hostile thing at path. OverLimit makes a sparse file of maxBytes + 1 bytes (nothing is
// written, so any limit is cheap); NestedTooDeep a small JSON object nested one level past the limit.
inline void MakeHostileFile(HostileFile kind, const std::string& path, std::uint64_t maxBytes) {
    const auto check = [&](bool done, const char* what) {
        if (!done) throw std::runtime_error(std::string(what) + " failed for " + path);
    };
    switch (kind) {
        case HostileFile::Fifo:
            check(::mkfifo(path.c_str(), 0600) == 0, "mkfifo");
            return;
        case HostileFile::LinkToDevZero:
            check(::symlink("/dev/zero", path.c_str()) == 0, "symlink");
            return;
        case HostileFile::Directory:
            check(::mkdir(path.c_str(), 0700) == 0, "mkdir");
            return;
        case HostileFile::OverLimit: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            check(fd >= 0, "open");
            const bool sized = ::ftruncate(fd, static_cast<off_t>(maxBytes + 1)) == 0;
            ::close(fd);
            check(sized, "ftruncate");
            return;
        }
        case HostileFile::NestedTooDeep: {
            const std::string text = NestedJson(MAX_JSON_DEPTH);
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            check(fd >= 0, "open");
            const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            ::close(fd);
            check(written, "write");
            return;
        }
    }
}

// The kind of thing at path without following a link: "fifo", "link", "directory", "file" or "none".
inline std::string WhatIsAt(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return "none";
    if (S_ISFIFO(info.st_mode)) return "fifo";
    if (S_ISLNK(info.st_mode)) return "link";
    if (S_ISDIR(info.st_mode)) return "directory";
    return "file";
}

}  // namespace support::testing
