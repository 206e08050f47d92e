/*
 * Checks an address before handing it on: a rejected one is logged with its reason and never
 * reaches the opener, otherwise the answer is the one HandToSystemBrowser gives.
 */
#include "engine/platform/WebBrowser.h"

#include <string>

#include "engine/platform/QuoteForLog.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/platform/WebAddress.h"
#include "support/log/PlatformLog.h"

namespace engine {

bool OpenWebAddress(std::string_view url, const ProcessStarter& start) {
    if (const auto rejection = WebAddressRejection(url)) {
        support::PlatformLog::Error("Not opening web address " + QuoteForLog(url) + ": it " + *rejection);
        return false;
    }
    return HandToSystemBrowser(std::string(url), start);
}

}  // namespace engine
