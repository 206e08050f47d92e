#pragma once

#include "metagen/meta/game/DataGame.h"

namespace metagen {

// A part of a program that owns persistent state and registers with GameData.
class IPersistent {
public:
    virtual ~IPersistent() = default;

    // Takes the part's state from a loaded or newly created game. The record belongs to the
    // registry and may be replaced by the next load: copy what is needed, keep no reference.
    virtual void Load(const game::DataGame& data) = 0;
    // Writes the part's state into a game being saved; the record starts reset, and earlier parts
    // in registration order have already written theirs.
    virtual void Save(game::DataGame& data) = 0;

protected:
    IPersistent() = default;
    IPersistent(const IPersistent&) = default;
    IPersistent& operator=(const IPersistent&) = default;
};

}  // namespace metagen
