// Configs.Load of arbitrary bytes, then every entry resolved. Only the failures the store documents
// may come out (verification failures and the data framework's own errors); anything else, a
// crash, a hang, a huge allocation or a read outside a buffer is a fault. Seed it with bundles made
// by `metagen bundle pack`, the packed shipped bundle among them; run it with -malloc_limit_mb so
// that an oversized allocation counts as a fault too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "metagen/conf/Configs.h"
#include "metagen/msgpack/MetagenError.h"
#include "support/io/MemoryStream.h"
#include "support/log/Error.h"
#include "support/log/Log.h"
#include "support/log/PlatformLog.h"

namespace {

void LoadAndResolve(const std::uint8_t* data, std::size_t size, bool strict) {
    metagen::Configs configs;
    configs.strict_loading_verification = strict;
    try {
        configs.Load(std::make_unique<support::MemoryStream>(std::vector<std::uint8_t>(data, data + size)));
        for (std::int32_t index = 0; index < configs.Count(); ++index) {
            try {
                configs.At(index);
            } catch (const support::VerificationError&) {
            } catch (const metagen::MetagenError&) {
            }
        }
    } catch (const support::VerificationError&) {
    } catch (const metagen::MetagenError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    support::PlatformLog::SetEcho(false);
    LoadAndResolve(data, size, true);
    LoadAndResolve(data, size, false);
    // The framework log keeps every line for the whole run; a fuzzing run must not grow it forever.
    support::Log::Reset();
    return 0;
}
