/*
 * Keeps preferences in a public map, so that a test can seed entries and compare the whole
 * contents after the code under test has run.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "support/platform/KeyValueStore.h"

namespace metagen::testing {

// A preferences store in memory.
class FakeKeyValueStore final : public support::KeyValueStore {
public:
    bool HasKey(std::string_view key) const override { return values.contains(std::string(key)); }
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override {
        // A find, not operator[], which would insert an empty entry for a missing key and so
        // change later HasKey answers and map comparisons.
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::string(defaultValue) : found->second;
    }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = value;
    }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }

    std::map<std::string, std::string> values;
};

}  // namespace metagen::testing
