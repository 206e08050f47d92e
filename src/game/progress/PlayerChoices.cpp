/*
 * Writes the player's choices to the preferences as 0 or 1 and passes the ad choice on to the
 * SDKs.
 */
#include "game/progress/PlayerChoices.h"

#include "engine/sdk/Sdks.h"

namespace game {

void PlayerChoices::SetPersonalAds(bool allowed) {
    Store(PERSONAL_ADS_KEY, allowed);
    // Reads the choice back from the store, so it must follow Store.
    HandPersonalAdsToSdks();
}

void PlayerChoices::HandPersonalAdsToSdks() const {
    const bool allowed = PersonalAds();
    engine::Sdks::Ads().SetPersonalAds(allowed);
    engine::Sdks::Analytics().SetPersonalAds(allowed);
}

void PlayerChoices::MarkSharkHintShown() {
    Store(SHARK_HINT_KEY, true);
}

void PlayerChoices::Store(std::string_view key, bool value) {
    _store.SetInt(key, value ? 1 : 0);
    _store.Flush();
}

}  // namespace game
