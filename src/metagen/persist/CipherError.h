#pragma once

#include "metagen/msgpack/MetagenError.h"

namespace metagen {

// The cipher could not run: a library failure, a ciphertext that is not whole blocks, bad Base64.
class CipherError : public MetagenError {
public:
    using MetagenError::MetagenError;
};

}  // namespace metagen
