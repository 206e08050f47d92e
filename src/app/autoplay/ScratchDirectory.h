#pragma once

#include <string>

namespace app {

// A fresh private directory under the system's temporary directory, removed with its content when
// the object goes: the data directory of a replay or a balance run, which must not touch the
// player's progress. Raises support::IoError when it cannot be made.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace app
