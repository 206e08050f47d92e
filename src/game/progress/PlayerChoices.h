#pragma once

#include <string_view>

#include "engine/platform/Preferences.h"

namespace game {

// What the player chose, or was shown once, kept in the preferences store beside the progress:
// the privacy choice on personal ads (on until the player turns it off) and whether the shark hint
// has been shown. Each change is written to the store and flushed at once. A value stored with
// another type than an integer reads as the default. The privacy choice goes to the advertising and
// analytics SDKs at start-up (HandPersonalAdsToSdks) and again whenever it changes.
class PlayerChoices {
public:
    static constexpr std::string_view PERSONAL_ADS_KEY = "personalAds";
    static constexpr std::string_view SHARK_HINT_KEY = "sharkHintShown";

    explicit PlayerChoices(engine::Preferences& store) : _store(store) {}
    // On the preferences of the current world.
    PlayerChoices() : PlayerChoices(engine::Preferences::Current()) {}

    bool PersonalAds() const { return _store.GetInt(PERSONAL_ADS_KEY, 1) != 0; }
    void SetPersonalAds(bool allowed);
    void HandPersonalAdsToSdks() const;
    bool SharkHintShown() const { return _store.GetInt(SHARK_HINT_KEY, 0) != 0; }
    void MarkSharkHintShown();

private:
    void Store(std::string_view key, bool value);

    engine::Preferences& _store;
};

}  // namespace game
